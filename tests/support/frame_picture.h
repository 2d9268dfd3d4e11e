#pragma once

#include <filesystem>

#include "platform/draw_list.h"
#include "platform/sdl/fonts.h"

namespace zembrolia {

/// Draws a frame as the window would, at a pixel to the design unit, with no need of a display.
/// False if the file cannot be written.
bool saveFramePicture(const DrawList& list, sdl::Fonts& fonts, const std::filesystem::path& png);

}  // namespace zembrolia

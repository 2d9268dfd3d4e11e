#pragma once

#include <filesystem>

#include "platform/draw_list.h"
#include "platform/sdl/fonts.h"

namespace zembrolia::bench {

/// Writes a frame down for the bare program, a quad to a line: its picture, whether it blends, its
/// tint, and each corner on the screen and in the picture. Text is saved beside it as pictures.
void writeFrameFile(const DrawList& list, sdl::Fonts& fonts, const std::filesystem::path& file);

}  // namespace zembrolia::bench

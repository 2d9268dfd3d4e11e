#pragma once

#include <filesystem>

#include "platform/sdl/fonts.h"

namespace zembrolia::sdl {

/// Decodes the image or draws the text. A bad image is reported and comes back as `badImage`.
Bitmap pixelsOf(const Picture& picture, Fonts& fonts);
/// Decodes a PNG file, on any thread. Empty if the file is missing or damaged.
Bitmap readImage(const std::filesystem::path& file);
/// What is shown in place of a missing or damaged image: a grey veil.
Bitmap badImage();

}  // namespace zembrolia::sdl

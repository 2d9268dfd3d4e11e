#pragma once

#include "platform/sdl/fonts.h"

namespace zembrolia::sdl {

/// Decodes the image or draws the text. A bad image is reported and comes back as a grey veil.
Bitmap pixelsOf(const Picture& picture, Fonts& fonts);

}  // namespace zembrolia::sdl

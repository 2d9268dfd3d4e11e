#pragma once

#include "bake/splice.h"

namespace bake {

/// Renders a drawing to an 8-bit RGBA PNG that is quick to decode.
void writePng(const Drawing& drawing, const fs::path& file);

}  // namespace bake

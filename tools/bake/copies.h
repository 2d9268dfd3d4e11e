#pragma once

#include "bake/plan.h"

namespace bake {

/// Plans the outputs that are plain copies: particle files, skeletons, each dish's `order/<dish>.txt` as
/// `<dish>.order`, and the fonts named in `fonts.txt`.
void planCopies(const fs::path& assets, Plan& plan);

}  // namespace bake

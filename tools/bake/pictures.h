#pragma once

#include "bake/plan.h"

namespace bake {

/// Plans the pictures of the sheets in `art`: those of one scene, or of all if `onlyScene` is empty.
void planPictures(const fs::path& art, const std::string& onlyScene, Plan& plan);

}  // namespace bake

#pragma once

#include "bake/plan.h"

namespace bake {

/// Each scene's pictures are listed in a file of this ending, named after its folder.
inline const std::string kPictureListEnding = ".pictures";

/// Plans the pictures of the sheets in `art`: those of one scene, or of all if `onlyScene` is empty.
void planPictures(const fs::path& art, const std::string& onlyScene, Plan& plan);

}  // namespace bake

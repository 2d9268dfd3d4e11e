#pragma once

#include "bake/plan.h"

namespace bake {

/// Plans the sounds of the tables in `folder`. Their format is described in assets/README.md.
void planSounds(const fs::path& folder, Plan& plan);

}  // namespace bake

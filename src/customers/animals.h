#pragma once

#include "platform/platform.h"

namespace zembrolia {

/// The fox, the tiger, the rabbit and the hippo, numbered from 1.
inline constexpr int kAnimalCount = 4;
/// The time scale at which an animal stands about and walks.
inline constexpr double kLeisurely = 0.2;

/// Adds the animal of this number, looping the animation on track 0.
Skeleton* addAnimal(Node& scene, int number, const std::string& animation, const Placement& placement);

}  // namespace zembrolia

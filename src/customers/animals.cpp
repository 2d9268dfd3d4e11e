/*
 * Turns an animal's number into a looping skeleton: number 2 loads tiger.json and tiger.atlas, and
 * runs at a fifth of normal speed until a caller changes its time scale.
 */
#include "customers/animals.h"

#include "recipes/common/numbered.h"

namespace zembrolia {

Skeleton* addAnimal(Node& scene, int number, const std::string& animation, const Placement& placement) {
    constexpr Numbered<const char*, kAnimalCount> kNames{"Fox", "tiger", "rabbit", "hippo"};
    const std::string name = kNames[number];
    Skeleton* animal = scene.add<Skeleton>(placement, name + ".json", name + ".atlas");
    animal->setTimeScale(kLeisurely);
    animal->setAnimation(0, animation, Playback::Looping);
    return animal;
}

}  // namespace zembrolia

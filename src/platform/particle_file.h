#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/picture.h"

namespace zembrolia {

/// The keys of a particle property list; `assets/README.md` explains them.
struct ParticleFile {
    std::string image;
    std::vector<Color> colors{kWhite};
    double duration = -1;
    double rate = 0;
    double life = 1, lifeSpread = 0;
    Vec2 place, placeSpread;
    double angle = 90, angleSpread = 0;
    double speed = 0, speedSpread = 0;
    Vec2 gravity;
    double size = 16, sizeSpread = 0, endSize = 16;
    double spin = 0, spinSpread = 0;
    double opacity = 1, endOpacity = 0;
};

/// Gives nothing for a missing or damaged file.
std::optional<ParticleFile> readParticleFile(const std::string& path);

}  // namespace zembrolia

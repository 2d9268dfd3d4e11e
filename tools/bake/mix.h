#pragma once

#include "bake/instruments.h"

namespace bake {

/// One playing of a layer.
struct Hit {
    double time = 0;
    double gain = 1;
    double speed = 1;
};

struct Layer {
    std::function<Samples()> source;
    std::vector<Hit> hits = {Hit{}};
    double decibels = 0;  ///< Its peak, against those of the other layers.
};

struct Sound {
    std::vector<Layer> layers;
    double loopSeconds = 0;  ///< If not 0, the exact length; what rings past the end is heard at the start.
    double decibels = 0;     ///< Its loudness, against that of an ordinary sound.
    std::string recipe;      ///< The text of all the rows and tunes that it is made from.
};

/// `count` hits of uneven time, strength and pitch within `seconds`: drops, grains, crackles, claps.
std::vector<Hit> scatter(int count, double seconds);

/// Mixes the layers and levels the result.
Samples mix(const Sound& sound);

}  // namespace bake

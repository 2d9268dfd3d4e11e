#pragma once

#include <span>

#include "platform/platform.h"

namespace zembrolia {

/// Plays one of the clips, at random.
void playOneOf(std::span<const char* const> clips);
/// Plays one of the ten usual words of praise.
void appreciate_sound();

/// Half a second of stars or sparkles at a finished step, with a chime and a word of praise.
void starBurst(Node& layer, Vec2 at);
void sparkleBurst(Node& layer, Vec2 at, double scale = 1);

}  // namespace zembrolia

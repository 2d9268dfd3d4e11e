#pragma once

#include "platform/platform.h"

namespace zembrolia {

/// One of eleven pairs of a burst and a word of praise, with a chime. One pair has no word of its
/// own, and takes `spareVoice` if there is one.
void stepBurst(Node& layer, Vec2 at, const char* spareVoice = nullptr);

/// Confetti over the whole screen, and a cheer.
void ViewEndParticle(Node& layer);

}  // namespace zembrolia

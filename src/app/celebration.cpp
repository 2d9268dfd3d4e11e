/*
 * Starts a full-screen particle effect lasting 1.5 s and plays a cheer with it.
 */
#include "app/celebration.h"

#include "platform/platform.h"

namespace zembrolia {

void fullscrnpartical(Node& layer) {
    layer.particles("Hippo_Fullscreen.plist", {.at = {407, 265}, .scale = 1.5, .globalZ = 1})->setDuration(1.5);
    audio::play("cheer.mp3");
}

}  // namespace zembrolia

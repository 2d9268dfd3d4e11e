// Water, salt and chaat masala join the chutney, and are stirred into spiced water.

#include "recipes/puris/puris.h"

namespace zembrolia {
namespace {

constexpr Vec2 kJugTip{-93, 105};
constexpr Vec2 kBigSpoonTip{-94, -106};

}  // namespace

void paniPuri::dragJug() {
    if (!tipTouches(waterTarget, kJugTip, 1)) return;
    step = Step::AwaitWaterSalt;
    jug.inHand->run(tipOver({650, 433}, 2), goHome(), setDown(jug));
    waterStream->run(showWhilePouring());
    bowlWater->after(0.2, scaleTo(2, 1));
    loopFor(2, "water_pouring_sound.mp3");
    changeTools(2.8);
}

void paniPuri::dragBigSpoon() {
    // In the bowl the spoon dips under the surface; anywhere else it is above everything.
    const bool isInBowl = tipTouches(stirZone, kBigSpoonTip);
    bigSpoon->setGlobalZ(isInBowl ? 0 : 1);
    if (!isInBowl) return;

    const Stir stir{.spoon = bigSpoon,
                    .clip = "water_mixing.mp3",
                    .clipLasts = 7.32,
                    .rising = {spicedWater, spicedWaterTop},
                    .falling = {bowlChutney, bowlWater},
                    .spoonRests = {450, 300}};
    stirOnce(stir);
    if (!isStirred()) return;
    finishStir(stir);
    toolComeTimer.once(4);
}

void paniPuri::releaseBigSpoon() {
    bigSpoon->setGlobalZ(1);
    releaseStirringSpoon();
}

}  // namespace zembrolia

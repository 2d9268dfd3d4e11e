// The beaten egg is poured through a sieve into the glass bowl.

#include "recipes/omelette/omelette.h"

namespace zembrolia {

void Tamagoyaki_Recipe::bringSieve() {
    glideAside({glassBowlThumb}, 149);
    glideAside({sieveThumb}, 155);
    whiteFlash->run(wait(1), fadeTo(0.5, 255), wait(0.2), fadeTo(0.5, 0));
    after(1.5, [this] { setAllVisible(std::array{mixingBowl, eggMix, glassBowlThumb, sieveThumb}, false); });
    after(1.6, [this] {
        setAllVisible(std::array{pouringBowl, glassBowlBack, glassBowlFront, sieveBack, sieveTop}, true);
    });
    HandOneWay(Hint::BowlToSieve, 2.2);
}

void Tamagoyaki_Recipe::dragPouringBowl(Vec2 touch) {
    carry({pouringBowl}, touch);
    if (!pouringBowl->intersects(sieveTop)) return;

    strainState = Tool::Used;
    pouringBowl->run(moveTo(0.2, {693, 578}), tipAndFlyHome(-40, wait(1)));
    pourStream->run(wait(0.7), show(), animate(numbered("Egg_B_Use_{}_t_vosk.png", 1, 4), 0.25), hide());
    pourEgg(pouringMix, {68, 126}, strainedMix, {513, 223});
}

void Tamagoyaki_Recipe::releasePouringBowl() {
    strainState = Tool::Ready;
    pouringBowl->run(flyHome());
    missTarget(Hint::BowlToSieve);
}

/// The mix drains towards its bowl's `lip` while `poured` grows below, here and later in the pan.
void Tamagoyaki_Recipe::pourEgg(Sprite* mix, Vec2 lip, Sprite* poured, Vec2 burstAt) {
    audio::play("intersect.mp3");
    mix->after(0.7, together(moveTo(0.5, lip), scaleTo(0.5, 0)));
    poured->after(0.7, scaleTo(1, 1));
    after(0.7, [this] { pourSoundId = audio::play("liquid_pour.mp3"); });
    after(1.7, [this, burstAt] {
        audio::stop(pourSoundId);
        GenralParticleLarge(burstAt);
    });
    praiseTimer.once(1.7);
    finishStage(2.5);
}

void Tamagoyaki_Recipe::clearSieve() {
    pouringBowl->run(glideTo({1500, 464}));
    glideAside({sieveBack, sieveTop}, kRightWing);
    // Unseen, the glass bowl goes to where the vegetables will find it.
    changeSceneUnderFlash([this] {
        runOnAll({glassBowlBack, glassBowlFront}, sequence(hide(), place({683, 355})));
        strainedMix->run(hide(), place({682, 322}));
    });
}

}  // namespace zembrolia

// Three eggs go from the basket to the bowl, and a tap cracks each.

#include "recipes/omelette/omelette.h"

namespace zembrolia {

void Tamagoyaki_Recipe::bringEggs() {
    constexpr Numbered<double, kEggs> kEggX{163, 115, 216};
    glideAside({mixingBowl}, 661);
    after(1.6, sound("plate_Come.mp3"));
    glideAside({eggBasketBack, eggBasketFront}, 165, 1);
    for (int i = 1; i <= kEggs; ++i) glideAside({eggs[i]}, kEggX[i], 1);
    HandOneWay(Hint::Egg, 2);
}

void Tamagoyaki_Recipe::takeEgg(Vec2 touch) {
    for (int i = 1; i <= kEggs; ++i) {
        // An egg that has gone to the bowl was hidden by dragEgg and is passed over, so it cannot
        // be used twice.
        if (!eggs[i]->isVisible() || !pickUp(eggs[i], touch)) continue;
        eggState = Egg::Held;
        eggIndex = i;
        return;
    }
}

void Tamagoyaki_Recipe::dragEgg(Vec2 touch) {
    constexpr Vec2 kOnRim{652, 277};
    Sprite* egg = eggs[eggIndex];
    carry({egg}, touch);
    // The basket's front would cover the egg on its way out; releaseEgg puts the egg behind it
    // again.
    egg->setZ(eggBasketFront->z() + 1);
    if (!egg->intersects(eggRing)) return;

    eggState = Egg::Rising;
    egg->setPosition(kOnRim);
    // The hops, the rise and the turn take 0.7 + 0.7 + 0.3 = 1.7 seconds, which is the delay given
    // to the arrow below.
    egg->run(sound("btnsound.mp3"), jumpTo(0.7, kOnRim, {.height = 15, .jumps = 2}), moveTo(0.7, {649, 585}),
             rotateTo(0.3, -90), hide(), [this] {
                 crackingEgg->setVisible(true);
                 eggState = Egg::AwaitCrack;
             });
    ArrowCome(Arrow::Egg, 1.7);
}

void Tamagoyaki_Recipe::releaseEgg() {
    // No other egg can be taken until this one is home and the state is Ready again.
    eggState = Egg::Returning;
    eggs[eggIndex]->setZ(eggBasketFront->z() - 1);
    eggs[eggIndex]->run(flyHome(), [this] { eggState = Egg::Ready; });
    missTarget(Hint::Egg);
}

void Tamagoyaki_Recipe::crackEgg() {
    eggState = Egg::Cracking;
    ArrowHide();
    after(0.1, [this] { eggCrackSoundId = audio::play("egg_crack.mp3"); });
    // Six frames of 0.1 seconds end at 0.6, the moment at which the yolk, the shell, the burst and
    // the praise come in.
    crackingEgg->run(animate(numbered("Egg_A_{}_t_vosk.png", 1, 6), 0.1), hide());
    yolks[eggIndex]->after(0.6, show());
    eggShell->run(wait(0.6), show(), moveTo(0.5, {kRightWing, kEggShell.y}));
    praiseTimer.once(0.6);
    after(0.6, [this] {
        GenralParticleLarge({658, 316});
        audio::stop(eggCrackSoundId);
    });
    // After the last egg the state stays at Cracking, so touchBegan does not try to take another.
    if (++crackedEggs == kEggs) return finishStage(0.1);

    HandOneWay(Hint::Egg, 1);
    // This runs beside the animation above: at 1 second the egg, hidden since 0.6, gets its whole
    // image back for the next round.
    crackingEgg->run(wait(1), becomes("Egg_A_1_t_vosk.png"), [this] { eggState = Egg::Ready; });
    // The shell has finished its slide at 0.6 + 0.5 = 1.1 seconds, so it can be hidden and put
    // back at its start.
    eggShell->run(wait(1.6), hide(), place(kEggShell));
}

}  // namespace zembrolia

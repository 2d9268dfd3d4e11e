// Water is heated in the second pan, and the vine leaves are washed in it.

#include "recipes/dolma/dolma.h"

namespace zembrolia {

// Takes the second pan from the knob to the clean leaves. relightStove leads to the jug, pourWater
// fills the pan and offers the dirty leaves, and washLeaf takes them until repeatCount reaches
// kRolls. It then fades dirty leaves into clean ones and waits for the tongs, and finishWashing
// brings the roller for the first leaf.
void DolmaRecipe::relightStove() {
    knobState = Knob::Turned;
    // Added to the present position, so a second call would raise the fire another 15.
    stoveFire->setPosition(stoveFire->position() + Vec2{0, 15});
    turnKnob(Arrival::Jug, Step::AwaitJug);
}

void DolmaRecipe::pourWater() {
    const auto startPouring = [this] {
        audio::play("pouring_water.mp3");
        waterParticle->setVisible(true);
        panWater->run(scaleTo(4, 1));
    };
    const auto stopPouring = [this] {
        particleTouch(waterParticle);
        toolOUT(Departure::Jug);
        panWaterShine->after(0.2, fadeTo(1, 255));
        steamParticle->after(0.2, show());
        waterParticle->after(0.2, hide());
    };
    // Pouring starts after 0.5 + 1 = 1.5 s, and the wait of 4 s matches the 4 s in which panWater
    // grows to full size.
    waterJugHeld->run(moveTo(0.5, kAbovePan), rotateTo(1, -20), startPouring, wait(4), stopPouring, wait(2), praise(1),
                      offer(Arrival::DirtyLeaves, Hint::ToPan, Step::AwaitDirtyLeaf));
}

void DolmaRecipe::washLeaf() {
    after(0.3, [this] { particles("water_splash_dolma.plist", {.at = {505, 343}})->setDuration(0.3); });
    step = Step::AwaitDirtyLeaf;
    // With leaves still to come, step stays at AwaitDirtyLeaf. After the last one Busy takes over,
    // until the tongs are shown and AwaitLeafTongs ends the chain.
    if (repeatCount < kRolls) return;

    repeatCount = 0;
    step = Step::Busy;
    // Both fades start at 2 s and overlap: the clean leaves are fully there at 3.6 s, the dirty
    // ones gone at 4 s.
    runOnAll(dirtyLeaves, sequence(wait(2), fadeTo(2, 0)));
    runOnAll(cleanLeaves, sequence(wait(2), fadeTo(1.6, 255)));
    tongs->run(wait(2), flash(), wait(0.6), praise(1), show(), wait(1), [this] { step = Step::AwaitLeafTongs; });
}

void DolmaRecipe::gripLeaves(Vec2 touch) {
    moveTongs(touch);
    for (int i = 1; i <= kRolls; ++i) {
        if (grip(cleanLeaves[i], tongsClosed, kLeavesOnPlate[i])) step = Step::CarryLeaves;
    }
}

void DolmaRecipe::finishWashing() {
    const auto bringRoller = [this] {
        // Also hides the tongs and the plate that carried the leaves.
        clearStove();
        setAllVisible(cleanLeaves, false);
        leafRoller->setVisible(true);
    };
    praiseAfter(1);
    step = Step::Busy;
    run(wait(1), flash(), wait(0.6), bringRoller, wait(1),
        offer(Arrival::LeafAndFilling, Hint::SpoonToLeaf, Step::AwaitSpoon));
}

}  // namespace zembrolia

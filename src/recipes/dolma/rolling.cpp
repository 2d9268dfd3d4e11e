// Four times over, a leaf on the roller gets a spoonful of filling and is rolled up.

#include "recipes/dolma/dolma.h"

namespace zembrolia {

// Makes one roll at a time in a loop that runs through the tool arrivals. This method resets the
// roller sprites and slides in leaf, bowl and spoon; fillLeaf then lays the filling and arms the
// handle, and rollUp turns both into a roll. While rollCount is below kRolls, rollUp offers
// Arrival::LeafAndFilling, which leads back here; after the last roll finishRolling clears the
// roller away for the pan.
void DolmaRecipe::loadRoller() {
    rollingDolma->setPosition(kRollStart);
    rollingDolma->setScale({0, 1});
    rollerFilling->setScale(0);
    rollerHandle->setPosition(kHandle);
    rollerHandle->setVisible(true);
    rollerLeaf->setScale(1);
    rollerLeaf->run(slideTo(kLeafOnRoller));
    fillingBowlThumb->after(1, slideTo(kFillingBowl));
    spoonThumb->after(1, slideTo(kSpoon));
}

void DolmaRecipe::fillLeaf() {
    spoonHeld->run(moveTo(0.5, {651, 438}), together(moveTo(1, {598, 444}), rotateTo(1, -30)), hide());
    // The held spoon hides after 0.5 + 1 = 1.5 s, and the one in the bowl appears at that moment.
    spoonThumb->after(1.5, show());
    audio::play("spoon_stir.mp3");
    rollerFilling->setPosition(kFillingOnLeaf);
    rollerFilling->after(0.5, scaleTo(1, 1));
    after(2.5, [this] {
        particleTouch(rollerFilling);
        praiseAfter(1);
        leafRoller->setVisible(false);
        leafRollerTop->setVisible(true);
    });
    after(3.5, [this] {
        step = Step::AwaitHandle;
        arrowjump(Pointer::Handle);
    });
}

void DolmaRecipe::rollUp() {
    constexpr Vec2 kRollEnd{423, 428};
    constexpr Vec2 kHandleEnd{511, 418};
    handHide();
    audio::play("tool_pick_up.mp3");
    // Raised before the callbacks are queued, because rolledDolmas is counted from 1: the first
    // roll shows rolledDolmas[1]. Busy keeps the count still until that callback has run.
    ++rollCount;
    step = Step::Busy;

    // Leaf and filling narrow to nothing in the same 0.5 s in which the roll widens from the zero
    // width set by loadRoller, so one seems to become the other.
    runOnAll({rollerLeaf, rollerFilling}, together(scaleTo(0.5, {0, 1}), moveTo(0.5, kRollEnd)));
    rollerHandle->run(moveTo(0.7, kHandleEnd), wait(0.3), moveTo(0.3, kHandleEnd - Vec2{40, 0}));
    rollingDolma->run(show(), together(scaleTo(0.5, 1), moveTo(0.5, kRollEnd)), praise(1));
    after(1, [this] { toolIN(Arrival::RollPlate); });
    rollingDolma->run(wait(1.2), jumpTo(0.5, {170, 350}, {.height = 200}), wait(0.3), hide(), [this] {
        rolledDolmas[rollCount]->setVisible(true);
        particleTouch(rollingDolma);
    });

    // The roll is on the plate after 1.2 + 0.5 + 0.3 = 2 s, well before loadRoller moves
    // rollingDolma back at 3.6 s.
    if (rollCount < kRolls) return after(3.6, offer(Arrival::LeafAndFilling, Hint::SpoonToLeaf, Step::AwaitSpoon));
    run(
        wait(2), flash(), wait(0.6), [this] { finishRolling(); }, wait(1),
        offer(Arrival::Lining, Hint::ToPan, Step::AwaitLining));
}

/// The roller makes way for the pan of water, which is now on the boil.
void DolmaRecipe::finishRolling() {
    hideAll({dolmaPlate, leafRollerTop, rollerHandle, rollerFilling, fillingBowlThumb, spoonThumb});
    setAllVisible(rolledDolmas, false);
    showAll({dolmaPan, dolmaPanFront, stove, stoveKnobOn, panWater, panWaterShine, steamParticle});
    panWaterShine->run(forever(animate(numbered("Water_Frame{}_Dolma.png", 1, 2), 0.3)));
    lightFire(0.1);
}

}  // namespace zembrolia

// The pan is lined with leaves, and the rolls simmer in it under the lid.

#include "recipes/dolma/dolma.h"

namespace zembrolia {

// Lines the pan, takes in the raw rolls one by one, cooks them and lets the tongs lift them out.
// sinkDolma waits for the next roll until repeatCount reaches kRolls, then simmer swaps raw for
// cooked under step Busy and brings the tongs. gripDolmas starts the carrying, and finishSimmering
// hands over to bringPlates, which calls clearStove.
void DolmaRecipe::linePan() {
    audio::play("splash_on_water.mp3");
    leafStackThumb->run(moveTo(0.5, kAbovePan), rotateTo(0.5, -30), hide());
    // The plate that brought the mince stands in for the leaves' empty one.
    mincedMeatPlateEmpty->setPosition(kAbovePan);
    mincedMeatPlateEmpty->setZ(5);
    // The leaf stack moves for 0.5 s, tilts for 0.5 s and hides, so the empty plate takes its
    // place at 1 s.
    mincedMeatPlateEmpty->after(1, show());
    panLeafLining->setPosition(kAbovePan);
    panLeafLining->after(0.5, together(moveTo(1, {515, 261}), rotateTo(1, 0), scaleTo(1.3, 1)));

    after(2.8, [this] {
        particleTouch(panLeafLining);
        praiseAfter(1);
        toolOUT(Departure::LiningPlate);
    });
    after(4, [this] { toolIN(Arrival::RawDolmas); });
    after(4.8, [this] {
        handoneway(Hint::ToPan);
        step = Step::AwaitRawDolma;
    });
}

void DolmaRecipe::sinkDolma() {
    picked.food->run(scaleTo(0.5, 1));
    praiseAfter(1);
    step = Step::AwaitRawDolma;
    // Tested last, because simmer() sets Busy and that must override the AwaitRawDolma above.
    if (repeatCount == kRolls) simmer();
}

void DolmaRecipe::simmer() {
    // The counter is shared with the stirring and the washing, so it goes back to zero for its
    // next user.
    repeatCount = 0;
    step = Step::Busy;
    // Raw and cooked rolls change places at 2 s, the moment the lid starts to slide in. The lid
    // leaves at 5 s and the tongs come at 6 s.
    runOnAll(trayDolmas, sequence(wait(2), hide()));
    runOnAll(cookedDolmas, sequence(wait(2), show()));
    panKnob->run(wait(2), sound("fry.mp3"), slideTo(kLid));
    panKnob->after(5, slideTo(offLeft(kLid)));
    after(6, [this] {
        handoneway(Hint::TongsToDolmas);
        toolIN(Arrival::DolmaTongs);
        step = Step::AwaitDolmaTongs;
    });
}

void DolmaRecipe::gripDolmas(Vec2 touch) {
    moveTongs(touch);
    for (int i = 1; i <= kRolls; ++i) {
        // The index pairs a roll with its place on the plate. If grip() returns false, the roll
        // and step stay as they are.
        if (!grip(cookedDolmas[i], tongsWithDolma, kDolmasOnPlate[i])) continue;
        cookedDolmas[i]->setScale(0.5);
        particleTouch(tongsWithDolma);
        step = Step::CarryDolmas;
    }
}

void DolmaRecipe::finishSimmering() {
    praiseAfter(1.5);
    step = Step::Busy;
    run(
        wait(1), flash(), wait(0.6), [this] { bringPlates(); }, wait(1), [this] { step = Step::AwaitPlate; });
}

void DolmaRecipe::clearStove() {
    hideAll({stove, stoveKnobOn, dolmaPan, dolmaPanFront, panWater, steamParticle, tongs, dolmaPlate});
    dismiss(panWaterShine);
    dismiss(stoveFire);
}

}  // namespace zembrolia

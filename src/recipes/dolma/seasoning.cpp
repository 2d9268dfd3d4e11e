// Between the stirs, lemon juice, mince, salt, pepper and ketchup go into the pan.

#include "recipes/dolma/dolma.h"

namespace zembrolia {

// Adds the ingredients to the pan one after another, each method animating its own and then
// queuing an offer() that brings the next. The offer also moves step on, so its delay has to
// outlast the animation before it. Juice leads to mince, salt to pepper and pepper to ketchup,
// while mince and ketchup each lead to the chopsticks and a round of stirring.
void DolmaRecipe::addJuice() {
    squeezerPress->setPosition({548, 500});
    particleTouch(squeezerPress);
    audio::loop("dropss.mp3");
    const Action drip = repeat(3, show(), moveTo(0.5, {493, 302}), hide(), moveTo(0.2, kJuiceSpout));
    // One pass takes 0.5 + 0.2 s, so a drop drips for 2.1 s. The second drop starts at 1.2 s and
    // ends at 3.3 s, before the sound stops at 4 s.
    for (int i = 1; i <= lemonDrops.size(); ++i) lemonDrops[i]->after(1 + 0.2 * (i - 1), drip);

    after(4, [this] {
        toolOUT(Departure::Juice);
        audio::stopAll();
        praiseAfter(0.5);
    });
    after(5, offer(Arrival::Mince, Hint::ToPan, Step::AwaitMince));
}

void DolmaRecipe::addMince() {
    audio::play("P021_squeeze_cream.mp3");
    mincedMeatHeld->setPosition(kBowlOverPan);
    mincedMeatHeld->run(rotateTo(1, -20));
    // The full bowl hides at 0.2 s, just as the empty one shows in the same place, so the two look
    // like one bowl being emptied.
    mincedMeatHeld->after(0.2, hide());
    particleTouch(mincedMeatHeld);
    panMeat->run(scaleTo(0.5, 1), wait(0.3), flash());

    mincedMeatPlateEmpty->setPosition(kBowlOverPan);
    mincedMeatPlateEmpty->setRotation(-20);
    mincedMeatPlateEmpty->run(wait(0.2), show(), wait(1.2), hide(), praise());
    after(2.4, offer(Arrival::Chopsticks, Hint::ChopsticksToPan, Step::AwaitMinceChopsticks));
    // Holds until the offer above runs at 2.4 s and sets AwaitMinceChopsticks.
    step = Step::TippingMince;
}

void DolmaRecipe::shake(Sprite* shaker, Vec2 place, Particles* grains, Departure departure, double praiseDelay) {
    shaker->setPosition(place);
    grains->setVisible(true);
    audio::play("salting.mp3");
    // The shaking lasts 0.5 + 1 = 1.5 s. The callers offer the next tool at 2.5 s, which leaves
    // this one a second to get away.
    shaker->run(rotateTo(0.5, -30), jumpTo(1, place, {.height = 20, .jumps = 2}), [=, this] {
        particleTouch(shaker);
        praiseAfter(praiseDelay);
        grains->setVisible(false);
        toolOUT(departure);
    });
}

void DolmaRecipe::addSalt() {
    shake(saltHeld, {658, 547}, saltParticle, Departure::Salt, 0.5);
    after(2.5, offer(Arrival::Pepper, Hint::ToPan, Step::AwaitPepper));
}

void DolmaRecipe::addPepper() {
    shake(pepperHeld, {658, 527}, pepperParticle, Departure::Pepper, 1);
    after(2.5, offer(Arrival::Ketchup, Hint::ToPan, Step::AwaitKetchup));
}

void DolmaRecipe::addKetchup() {
    audio::loop("cream.mp3");
    ketchupSpread->run(fadeTo(1.8, 255));
    ketchupHeld->run(moveTo(1, {478, 453}), moveTo(0.5, {637, 372}), moveTo(0.5, {821, 411}), wait(1), [this] {
        particleTouch(ketchupHeld);
        praiseAfter(1);
        audio::stopAll();
        toolOUT(Departure::Ketchup);
    });
    after(4, offer(Arrival::Chopsticks, Hint::ChopsticksToPan, Step::AwaitFillingChopsticks));
}

}  // namespace zembrolia

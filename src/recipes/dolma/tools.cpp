// What slides in and out between the steps.

#include "recipes/dolma/dolma.h"

namespace zembrolia {

// Moves the tools on and off the scene. toolIN slides in whatever a step needs and toolOUT sends
// it away again, while offer() wraps an arrival, its hint and the step to wait for into one Action
// that ends a scene. Many tools are a pair of sprites, a thumb that rests on the counter and a
// held one that works, and toolOUT swaps them back before the thumb leaves. Some sprites serve
// several scenes, so their cases first reset place, scale or angle.
void DolmaRecipe::toolIN(Arrival arrival) {
    constexpr Vec2 kBowlArrives{887, 114};
    // The green bowl makes way for the filled one. Capturing by reference is fine, as the lambda
    // runs only within this call.
    const auto bringBowl = [&](Sprite* bowl) {
        greenBowl->setVisible(false);
        bowl->run(slideTo(kBowlArrives));
    };
    // Plate and food slide separately, item i to place i. The lists are counted from 1, hence the
    // loop from 1 to kRolls.
    const auto bringOnPlate = [this](const Batch& batch, const Places& places) {
        dolmaPlate->run(show(), slideTo(kSidePlate));
        for (int i = 1; i <= kRolls; ++i) batch[i]->run(slideTo(places[i]));
    };

    audio::play("whoosh.mp3");
    // Every case ends in a return of a void call, so no break is needed; a new case must do the
    // same or it falls into the next.
    switch (arrival) {
        case Arrival::Tomato: return tomato->run(slideTo(kTomato));
        case Arrival::SlicingKnife: layDown(knifeTwo); return knifeTwo->run(show(), slideTo(kKnife));
        case Arrival::DicingKnife:
            // The knives change places without a slide: this one is hidden and parked off the left
            // edge, and the other appears where it lay.
            knifeTwo->setVisible(false);
            knifeTwo->setPosition(offLeft(kKnife));
            layDown(knifeOne);
            return knifeOne->setPosition(kKnife);
        case Arrival::Onion: return onion->run(show(), slideTo(kOnion));
        case Arrival::Leek: return leek->run(slideTo(kLeek));
        case Arrival::Meat: return meat->run(slideTo(kMeat));
        case Arrival::MeatBowl: return meatPiecesThumb->run(slideTo(kMeatBowl));
        case Arrival::MincePlate: return piecesPlate->run(slideTo(kMincePlate));
        case Arrival::Lemon: return lemonThumb->run(slideTo(kLemon));
        case Arrival::Oil: return oilThumb->run(slideTo(kOil));
        case Arrival::OnionBowl: return bringBowl(onionBowlThumb);
        case Arrival::TomatoBowl: return bringBowl(tomatoBowlThumb);
        case Arrival::LeekBowl: return bringBowl(leekBowlThumb);
        case Arrival::Rice: return riceBowlThumb->run(slideTo(kBowlArrives));
        case Arrival::Chopsticks:
            // The chopsticks come once for each stir, so the bar goes back to zero and they start
            // from beyond the right edge again.
            progressBack->setVisible(true);
            progressBar->setPercent(0);
            chopsticksThumb->setPosition(offRight(kChopsticks));
            return chopsticksThumb->run(show(), slideTo(kChopsticks));
        case Arrival::Juice:
            // The squeezer was last seen large in the lemon scene. It is moved out of sight and
            // shrunk before it slides in, and the drops are gathered at the spout, where addJuice
            // lets them fall.
            lemonSqueezer->setPosition(offRight(kJuice));
            lemonSqueezer->setScale(0.3);
            for (Sprite* drop : lemonDrops) drop->setPosition(kJuiceSpout);
            return lemonSqueezer->run(show(), slideTo(kJuice));
        case Arrival::Mince: return mincedMeatThumb->run(slideTo(kBowl));
        case Arrival::Salt: return saltThumb->run(slideTo(kShaker));
        case Arrival::Pepper: return pepperThumb->run(slideTo(kShaker));
        case Arrival::Ketchup: return ketchupThumb->run(slideTo(kKetchup));
        case Arrival::Jug: return waterJugThumb->run(slideTo(kJug));
        case Arrival::DirtyLeaves: return bringOnPlate(dirtyLeaves, kLeavesOnPlate);
        case Arrival::LeafAndFilling: return loadRoller();
        case Arrival::RollPlate: return dolmaPlate->run(show(), slideTo({110, 334}));
        case Arrival::Lining: return leafStackThumb->run(slideTo(kSidePlate));
        case Arrival::RawDolmas: return bringOnPlate(trayDolmas, kDolmasOnPlate);
        case Arrival::DolmaTongs:
            tongs->setPosition(kTongs);
            tongs->setVisible(true);
            return dolmaPlate->run(slideTo(kSidePlate));
    }
}

void DolmaRecipe::toolOUT(Departure departure) {
    // The knife is captured by value, because laying it down happens after toolOUT has returned.
    // It slides home, is laid down, rests 1 s and then leaves to the left, the side it came from.
    const auto putKnifeAway = [this](Sprite* knife) {
        knife->run(
            slideTo(kKnife), [=, this] { layDown(knife); }, wait(1), slideTo(offLeft(kKnife)));
    };
    const auto leaveBy = [](Vec2 place) { return sequence(slideTo(place), slideTo(offRight(place))); };
    // The held sprite goes home and hides, and the thumb shows in its place. The thumb leaves on
    // its own timer at 1 s, so the slide home has to be over by then for the swap to be seen at
    // rest.
    const auto putAway = [](Sprite* held, Sprite* thumb, Vec2 home) {
        held->run(slideTo(home), hide(), [thumb] { thumb->setVisible(true); });
        thumb->after(1, slideTo(offRight(home)));
    };

    audio::play("whoosh.mp3");
    switch (departure) {
        case Departure::SlicingKnife: return putKnifeAway(knifeTwo);
        case Departure::DicingKnife: return putKnifeAway(knifeOne);
        case Departure::GreenBowl: return greenBowl->run(leaveBy(kMeatBowl));
        case Departure::Oil: return putAway(oilHeld, oilThumb, kOil);
        case Departure::Salt: return putAway(saltHeld, saltThumb, kShaker);
        case Departure::Pepper: return putAway(pepperHeld, pepperThumb, kShaker);
        case Departure::Ketchup: return putAway(ketchupHeld, ketchupThumb, kKetchup);
        // pourWater leaves the jug tilted by -20 degrees, so it is set upright before it goes
        // home.
        case Departure::Jug: waterJugHeld->setRotation(0); return putAway(waterJugHeld, waterJugThumb, kJug);
        case Departure::LiningPlate:
            // The rolls' plate is parked beyond the right edge, ready for Arrival::RawDolmas to
            // slide it in, while the empty plate leaves.
            dolmaPlate->setPosition(offRight(kSidePlate));
            mincedMeatPlateEmpty->setRotation(20);
            return mincedMeatPlateEmpty->run(leaveBy(kSidePlate));
        case Departure::RiceBowl: return riceBowlHeld->run(leaveBy(kMeatBowl));
        case Departure::Juice: return putAway(squeezerPress, lemonSqueezer, kJuice);
    }
}

/// How most steps end: the next thing comes in, and the hand shows what to do with it.
Action DolmaRecipe::offer(Arrival arrival, Hint hint, Step waiting) {
    // Everything is captured by value, because the action runs long after offer() has returned.
    // step changes only then, so until that moment the touches are still judged by the old step.
    return [=, this] {
        toolIN(arrival);
        handoneway(hint);
        step = waiting;
    };
}

}  // namespace zembrolia

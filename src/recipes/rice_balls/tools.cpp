// What slides in and out between the stages, and the hand that shows what to do with it.

#include "recipes/rice_balls/rice_balls.h"

namespace zembrolia {
namespace {

/// How far past its place a thing slides before it springs back, or backs up before it leaves.
constexpr Vec2 kOvershoot{30, 0};
// Used by bringKnife and clearKnife alike, so the meat leaves from the very place where it
// settled.
constexpr Vec2 kMeatUnderKnife{689, 268};
// Where the dish stands while slices are laid. In the rice stage it stands at kBallDishWaits
// instead, and clearRice sends it off from there.
constexpr Vec2 kBallDish{816, 211};

// Takes 0.7 seconds in all. For a place of {689, 268} the thing runs on to {659, 268} and then
// eases back by 30.
Action dashIn(Vec2 place) {
    return sequence(moveTo(0.5, place - kOvershoot), backOut(moveTo(0.2, place)));
}

Action dashOut(Vec2 place, double seconds) {
    return sequence(moveTo(0.3, place - kOvershoot), backOut(moveTo(seconds, parked(place))));
}

// Lasts twice the given time, as flourish(0.3) grows for 0.3 seconds and shrinks for 0.3. It ends
// at scale 1, whatever the scale was before.
Action flourish(double secondsEachWay) {
    return sequence(backOut(scaleTo(secondsEachWay, 1.3)), backIn(scaleTo(secondsEachWay, 1)));
}

}  // namespace

// Returns at once, as the movements are merely started here. Of the methods it calls, bringMeats
// and bringSlices set the step themselves; for the others the step has to be set elsewhere, as
// laySlice does before the torch comes.
void Recipe3::toolIN(Arrival arrival) {
    after(0.5, sound("tool_comesin-1.mp3"));
    switch (arrival) {
        case Arrival::Meats: return bringMeats();
        case Arrival::Knife: return bringKnife();
        case Arrival::Rice: return bringRice();
        case Arrival::Slices: return bringSlices();
        case Arrival::Torch: return bringTorch();
        case Arrival::Plates: return bringPlates();
    }
}

void Recipe3::bringMeats() {
    after(1, sound("popup_open.mp3"));
    // The step changes as the last action of the board's own run, so a meat is not awaited before
    // the board has arrived.
    meatBoard->run(wait(1), slideInFromLeft(kMeatBoard), [this] { step = Step::AwaitMeat; });
    sidePanel->run(growIn());
    runOnAll(meatIcons, backOut(scaleTo(0.3, 0.8)));
}

void Recipe3::bringKnife() {
    meatBoard->setVisible(false);
    // Put back to its start while hidden, so that bringRice can show it and slide it in from the
    // left again.
    meatBoard->setPosition(parkedLeft(kMeatBoard));
    choppingBoard->run(dashIn(kChoppingBoard));
    meatPieces[chosenMeat]->setPosition(parked(kMeatUnderKnife));
    meatPieces[chosenMeat]->run(show(), dashIn(kMeatUnderKnife));
    // Starts just after the knife has reached its place, at 1 + 0.4 = 1.4 seconds.
    sliceDish->after(1.5, slideIn(kSliceDish));
    knife->run(wait(1), moveTo(0.4, kKnife), flourish(0.3));
}

void Recipe3::bringRice() {
    meatBoard->run(show(), slideInFromLeft(kMeatBoard));
    riceBowl->run(slideIn(kRiceBowl));
    bowlShadow->run(slideIn(kBowlShadow));
    spoon->run(slideIn(kSpoon));
    shapingHand->run(wait(1.5), moveTo(1, kShapingHand), pulse(0.5));
}

void Recipe3::bringSlices() {
    // Opens before the raw slices have arrived, which takes 1.5 + 1 = 2.5 seconds. One can thus be
    // caught on its way, and releaseSlice sends it to its place on the dish, not to where it was
    // caught.
    step = Step::AwaitSlice;
    meatBoard->run(slideInFromLeft({240, 250}));
    ballDish->setPosition(parked(kBallDishWaits));
    ballDish->after(1.5, slideIn(kBallDish));
    for (int i = 1; i <= kBalls; ++i) {
        const Vec2 shadow = kBallsOnBoard[i] - Vec2{0, 20};
        riceBalls[i]->run(place(parkedLeft(kBallsOnBoard[i])), slideInFromLeft(kBallsOnBoard[i]));
        ballShadows[i]->run(place(parkedLeft(shadow)), slideInFromLeft(shadow));
        // The pictures depend on the meat, so they are set here, after clearMeats has settled
        // chosenMeat.
        ballSlices[i]->setImage(numbered("{}_raw_on_rise.png", chosenMeat));
        rawSlices[i]->setImage(numbered("slice_{}.png", chosenMeat));
        rawSlices[i]->after(1.5, moveTo(1, kRawSlices[i]));
    }
}

void Recipe3::bringTorch() {
    torch->run(slideIn(kTorch));
    for (int i = 1; i <= kBalls; ++i) {
        searOverlays[i]->setImage(numbered("{}_coock_on_rise.png", chosenMeat));
        // The overlays stop at the same places where laySlice let the raw slices land, so sear can
        // fade one in over the other.
        searOverlays[i]->run(slideIn(kSlicesOnBalls[i]));
    }
}

void Recipe3::toolOUT(Departure departure) {
    audio::play("item_gone.mp3");
    switch (departure) {
        case Departure::Meats: return clearMeats();
        case Departure::Knife: return clearKnife();
        case Departure::Rice: return clearRice();
        case Departure::Slices: return ballDish->after(1.5, dashOut(kBallDish, 1));
    }
}

void Recipe3::clearMeats() {
    // From here on chosenMeat picks the piece under the knife and the pictures of the slices, so
    // this has to run before toolIN brings the knife.
    chosenMeat = chosenMeatCopy;
    after(0.5, sound("popup_close1.mp3"));
    sidePanel->run(backOut(scaleTo(0.5, 0)));
    runOnAll(meatIcons, backOut(scaleTo(0.5, 0)));
}

void Recipe3::clearKnife() {
    knife->run(flourish(0.2), moveTo(0.4, parkedBelow({699, 220})));
    // The board and the meat on it get the same timings, so they leave as one. The knife is gone
    // well before, after 0.4 + 0.4 seconds.
    choppingBoard->run(wait(2), pulse(0.2), moveTo(1, parked(kChoppingBoard)));
    meatPieces[chosenMeat]->run(wait(2), pulse(0.2), moveTo(1, parked(kMeatUnderKnife)));

    // The dish and its slices run the same sequence from their own places, which keeps them
    // together on the way out.
    const auto leaveToLeft = [](Vec2 place) {
        return sequence(wait(2.3), moveTo(0.3, place - kOvershoot), sound("item_gone.mp3"),
                        backOut(moveTo(1, parkedLeft(place))));
    };
    sliceDish->run(leaveToLeft(kSliceDish));
    for (int i = 1; i <= kBalls; ++i) dishSlices[i]->run(leaveToLeft(kDishSlices[i]));
}

void Recipe3::clearRice() {
    ballDish->run(dashOut(kBallDishWaits, 1));
    runOnAll(shapedBalls, sequence(wait(0.6), hide()));
    // The mirror image of dashOut: a thing that leaves to the left backs up to the right first, so
    // the overshoot is added.
    meatBoard->run(moveTo(0.3, kMeatBoard + kOvershoot), backOut(moveTo(0.3, parkedLeft(kMeatBoard))));
    riceBowl->run(dashOut(kRiceBowl, 0.3));
    bowlShadow->run(dashOut(kBowlShadow, 0.3));
    spoon->run(dashOut(kSpoon, 0.3));
    shapingHand->run(moveTo(1, parkedBelow(kShapingHand)), scaleTo(0.5, 0));
}

void Recipe3::handoneway(Hint hint) {
    const auto slide = [this](Vec2 from, Vec2 to) { slideHint(hintHand, {from, to}, 1.3); };
    switch (hint) {
        case Hint::MeatToBoard: return slide({940, 421}, {356, 266});
        // Start and end are the same point, so the hand stays over the knife.
        case Hint::TapKnife: return slide({650, 68}, {650, 68});
        case Hint::SpoonToBowl: return slide({875, 340}, {799, 193});
        case Hint::RiceToHand: return slide({815, 254}, {449, 232});
        case Hint::SliceToBall: return slide({818, 198}, {229, 335});
        case Hint::TorchToBall:
            // It comes due on a delay, when the torch may be in the hand or done with.
            if (step == Step::AwaitTorch) slide({821, 126}, torchHintEnd());
            return;
    }
}

}  // namespace zembrolia

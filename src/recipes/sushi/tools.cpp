// What slides in and out between the steps, and the hands that show what to do with it.

#include "recipes/sushi/sushi.h"

namespace zembrolia {
namespace {

/// Slides `overshoot` too far to the left, and springs back to `place`.
Action comeTo(Vec2 place, double overshoot = 30) {
    // Both halves take 0.5 seconds whatever the overshoot, so things sent together settle
    // together. The sugar goes to x = 814 and springs back to 844; with an overshoot of 0 a thing
    // is in place after the first half.
    return sequence(moveTo(0.5, place - Vec2{overshoot, 0}), backOut(moveTo(0.5, place)));
}

/// Takes a run-up to the left of `place`, and is gone in `seconds`.
Action leaveFrom(Vec2 place, double runUp = 30, double seconds = 0.5) {
    // A run-up of 0 still spends its 0.3 seconds, standing still, which keeps such a thing in time
    // with others that leave alongside it.
    return sequence(moveTo(0.3, place - Vec2{runUp, 0}), moveTo(seconds, parked(place)));
}

}  // namespace

// Starts the movements and returns at once, without touching `step`; callers set the step and time
// their next action by the second that comeTo takes.
void sushi::toolCome(Arrival arrival) {
    // Pieces are numbered from 1. The second goes straight to its place while the dish and the
    // first piece overshoot by 30, but all three finish after one second.
    const auto bring = [this](const Filling& filling) {
        pieceDish->run(comeTo(kPieceDish));
        filling.pieces[1]->run(comeTo(kPiecesOnDish[1]));
        filling.pieces[2]->run(comeTo(kPiecesOnDish[2], 0));
    };

    after(0.5, sound("tool_comesin-1.mp3"));
    switch (arrival) {
        case Arrival::MixingBowl:
            mixingBowl->run(comeTo(kMixingBowl));
            bowlShadow->run(comeTo(kBowlShadow));
            break;
        case Arrival::Sugar: sugar->run(comeTo(kSugar)); break;
        case Arrival::Vinegar: vinegarBottle->run(comeTo(kBottle)); break;
        case Arrival::MixingSpoon:
            mixingSpoon->run(comeTo(kMixingSpoon));
            // The shadow passes the same points at the same times as the spoon, only without the
            // spring at the end.
            spoonShadow->run(moveTo(0.5, kMixingSpoon - Vec2{30, 0}), moveTo(0.5, kMixingSpoon));
            break;
        case Arrival::Mat: runOnAll({bambooMat, matShadow}, comeTo(kMat, 40)); break;
        case Arrival::NoriBox:
            // Box, lid and sheet share one delay so that they travel as a set; the lid overshoots
            // by 60, twice as far as the other two.
            noriBox->after(2.5, comeTo(kNoriBox));
            noriBoxLid->after(2.5, comeTo(kNoriBoxLid, 60));
            noriSheet->after(2.5, comeTo(kSheetInBox));
            break;
        case Arrival::RiceBowl:
            riceBowl->run(comeTo(kRiceBowl));
            riceBowlShadow->run(comeTo(kRiceBowlShadow));
            riceSpoon->run(comeTo(kRiceSpoon, 0));
            break;
        case Arrival::Carrot: bring(carrot); break;
        case Arrival::Cucumber: bring(cucumber); break;
        case Arrival::Fish: bring(fish); break;
        case Arrival::Board: choppingBoard->run(comeTo(kBoard)); break;
        case Arrival::SushiDish: sushiDish->run(comeTo(kSushiDish)); break;
        case Arrival::Plates:
            audio::play("popup_open.mp3");
            platePanel->arrive([this] { reopenPlateGate(); });
            break;
    }
}

// Like toolCome, it only starts movements and leaves `step` to the caller.
void sushi::toolOUT(Departure departure) {
    // The same dish sprite serves both halves of the roll, going out to the left, to x = 227 -
    // 2000 = -1773. Its slices take the same offsets in the same times, so they stay on it.
    const auto serveDish = [this](int firstSlice, int lastSlice) {
        const auto leaveLeft = [](Vec2 place) {
            return sequence(moveTo(0.3, place - Vec2{30, 0}), moveTo(0.5, place + kFarLeft));
        };
        sushiDish->run(leaveLeft(kSushiDish));
        for (int i = firstSlice; i <= lastSlice; ++i) sushiPieces[i]->run(leaveLeft(kSlicesOnDish[i]));
    };

    after(0.5, sound("item_gone.mp3"));
    switch (departure) {
        case Departure::Vinegar:
            // The bottle starts from {864, 245}, where pourVinegar set it down, and not from
            // kBottle.
            vinegarBottle->run(backOut(moveTo(0.3, {824, 245})), moveTo(1, parked({844, 245})));
            break;
        case Departure::NoriBox:
            noriBox->run(leaveFrom({862, 250}, 0, 1));
            noriBoxLid->run(leaveFrom(kNoriBoxLid, 30, 1));
            break;
        case Departure::MixingSpoon:
            audio::play("jump_once.mp3");
            mixingSpoon->run(jumpTo(0.2, kMixingSpoon, {.height = 200, .jumps = 2}), wait(0.5),
                             moveTo(0.5, parked(kMixingSpoon)));
            break;
        case Departure::RiceBowl:
            riceBowl->run(leaveFrom(kRiceBowl));
            riceBowlShadow->run(leaveFrom(kRiceBowlShadow));
            riceSpoon->run(leaveFrom(kRiceSpoon, 0));
            break;
        case Departure::PieceDish: pieceDish->run(leaveFrom(kPieceDish)); break;
        case Departure::MixingBowl:
            mixingBowl->run(leaveFrom(kMixingBowl));
            bowlShadow->run(leaveFrom(kBowlShadow));
            break;
        case Departure::FirstDish: serveDish(1, 3); break;
        case Departure::LastDish:
            serveDish(4, 6);
            choppingBoard->run(leaveFrom(kBoard));
            break;
    }
}

// Stops the pouring or other loop that taking the tool may have armed. The step isn't changed
// here, so the caller must set it back for the tool to be taken again. The hint waits 0.8 seconds,
// just longer than the way home.
void sushi::putBack(Node* tool, Vec2 home) {
    loopSound.stop();
    audio::play("drop2.mp3");
    tool->run(moveTo(0.7, home));
    after(0.8, [this] { handoneway(Hint::ToMixingBowl); });
}

void sushi::handoneway(Hint hint) {
    const auto slide = [this](Vec2 from, Vec2 to) { slideHint(hintHand, {from, to}, 0.9); };
    switch (hint) {
        // Sugar, bottle and mixing spoon all rest near this starting point, so one hint serves the
        // three of them.
        case Hint::ToMixingBowl: return slide({837, 170}, {475, 235});
        case Hint::SheetToMat: return slide({795, 205}, {68, 98});
        case Hint::CarrotToRice: return slide({811, 188}, {480, 82});
        case Hint::SpoonToRice: return slide({915, 353}, {846, 204});
    }
}

/// Points at the bottle's cap.
void sushi::arrowjump() {
    // After the first pass each jump starts where it ends, so the hand hops on the spot. It goes
    // on until takeCapOff dismisses it.
    pointerHand->run(forever(show(), jumpTo(1, {825, 492}, {.height = 10, .jumps = 2}), wait(0.1)));
}

}  // namespace zembrolia

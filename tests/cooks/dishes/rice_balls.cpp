/*
 * Plays the rice balls recipe: choose and cut the meat, shape the rice, lay a slice on each ball
 * and sear it. Taste settles the meat once, when the moves are built, and the rest follows the
 * dish's step. Slices and balls are paired by number, and moves that repeat find their next slice
 * by looking at what is at rest or in sight.
 */
#include "recipes/rice_balls/rice_balls.h"

#include "cooks/cook.h"

namespace zembrolia {
namespace {

/// The torch is held this far from what it sears.
constexpr Vec2 kBehindFlame{156, -16};

Method cookRiceBalls(Finger& finger, const Recipe3& dish, int taste) {
    using Step = Recipe3::Step;
    // Wraps any taste from 0 up into 1 to kMeats, so taste 0 takes the first meat and taste kMeats
    // takes it again.
    const int meat = taste % Recipe3::kMeats + 1;
    const auto at = [&dish](Step step, const Node* node) {
        return [&dish, step, node] { return dish.step == step && isAtRest(node); };
    };
    const auto isChoosingMeat = [&dish] { return dish.step == Step::AwaitMeat && isAtRest(dish.sidePanel); };
    const auto looseSlice = [&dish] {
        // Numbers from 1, so with slice 1 gone and slice 2 at rest it gives 2. When none rests the
        // result exceeds kBalls, which is how the move's test knows there is nothing to lay.
        return int(std::ranges::find_if(dish.rawSlices, isAtRest) - dish.rawSlices.begin()) + 1;
    };
    // One call sears one slice. The slice is fixed at the start, so the rub ends when that slice
    // disappears, or after 3 seconds.
    const auto searABall = [&] {
        const Sprite* slice = *std::ranges::find_if(dish.ballSlices, isSeen);
        const Vec2 grip = finger.middleOf(slice) + kBehindFlame;
        finger.press(dish.torch);
        finger.slideTo(grip);
        // For a slice at (400, 300) the grip is (556, 284), and the finger swings between x 526
        // and x 586.
        finger.rub(
            grip - Vec2{30, 0}, grip + Vec2{30, 0}, [=] { return !isSeen(slice); }, 3);
        finger.release();
    };

    const std::vector<Move> moves{
        {"meat to board",
         [=, &dish] { return isChoosingMeat() && dish.chosenMeatCopy != meat && isAtRest(dish.meatIcons[meat]); },
         [=, &finger, &dish] { finger.drag(dish.meatIcons[meat], dish.meatBoard); }},
        // Done shows before it works.
        {"watch it land", [&] { return dish.meatBoardCover->isRunningActions(); }, [&] { finger.wait(1); }},
        {"meat done",
         [=, &dish] { return isChoosingMeat() && isSeen(dish.meatBoardCover) && isAtRest(dish.doneButton); },
         [&] { finger.tap(dish.doneButton); }},
        {"cut", [&] { return dish.awaitsCut() && isAtRest(dish.knife) && isAtRest(dish.sliceDish); },
         [&] { finger.tap(dish.knife); }},
        {"scoop rice", [=, &dish] { return at(Step::AwaitSpoon, dish.spoon)() && isSeen(dish.shapingHand); },
         [&] {
             // By its handle.
             finger.drag(dish.spoon->position(), dish.riceBowl);
         }},
        {"rice to hand", at(Step::AwaitFullSpoon, dish.spoon),
         [&] {
             finger.drag(dish.spoon, {440, 300});
         }},
        {"slice to ball", [=, &dish] { return dish.step == Step::AwaitSlice && looseSlice() <= Recipe3::kBalls; },
         [=, &finger, &dish] { finger.drag(dish.rawSlices[looseSlice()], dish.riceBalls[looseSlice()]); }},
        {"sear", at(Step::AwaitTorch, dish.torch), searABall},
    };
    return {moves,
            {*dish.plateThumbs, dish.pageDownButton, dish.pageUpButton, dish.doneButton,
             [&] { return dish.plateGate == PlateGate::Open; }},
            *dish.corners,
            [&dish] {
                // The meat, slice and sear fields reveal changes that happen while the step stays
                // the same.
                return progressOf(dish.step, dish.chosenMeat, dish.chosenMeatCopy, dish.meatDone, dish.ballCount,
                                  dish.pickedSlice, dish.placedSlices, dish.searCount, dish.plateGate, dish.decorState);
            }};
}

const bool kLearnt = Cook::learn("rice_balls", cookRiceBalls);

}  // namespace
}  // namespace zembrolia

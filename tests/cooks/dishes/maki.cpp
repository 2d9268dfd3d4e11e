/*
 * Builds the moves that play the maki recipe through a simulated finger, and registers them under
 * "maki" when the constant at the end is initialised. Each move pairs a test on the live dish with
 * a gesture, so the recipe's own state decides what is due. The closures run after cookMaki has
 * returned: they refer to dish and finger, which must still exist then, and take local helpers by
 * copy.
 */
#include "recipes/maki/maki.h"

#include "cooks/cook.h"

namespace zembrolia {
namespace {

Method cookMaki(Finger& finger, const Recipe2& dish, int taste) {
    using Step = Recipe2::Step;
    const auto at = [&dish](Step step, const Node* node) {
        return [&dish, step, node] { return dish.step == step && isSeen(node); };
    };
    const auto bareRoll = [&dish] {
        // Counts from 1, as the rolls do: with copies 1 and 2 showing, the result is 3. With no
        // bare roll it is one past the last, so the due tests ask mustTop first.
        return int(std::ranges::find_if_not(dish.toppingCopies, isSeen) - dish.toppingCopies.begin()) + 1;
    };
    // Steps by two so that the four rolls get different toppings: taste 0 gives thumbs 3, 5, 7 and
    // 1 for rolls 1 to 4.
    const auto wantedTopping = [=, &dish] { return dish.toppingThumbs[(taste + 2 * bareRoll()) % 8 + 1]; };
    const auto mustTop = [&dish] {
        return dish.decorState == Recipe2::Decor::Ready && dish.toppedRolls < 4 && isAtRest(dish.sidePanel);
    };
    const auto pageButton = [&dish] { return isSeen(dish.pageDownButton) ? dish.pageDownButton : dish.pageUpButton; };

    const std::vector<Move> moves{
        {"sheet to board", [&] { return dish.step <= Step::HoldSheet && isAtRest(dish.noriBoxLid); },
         [&] { finger.drag(dish.noriBoxLid, dish.choppingBoard); }},
        {"cut along the line",
         [&] { return dish.step == Step::AwaitScissors && isAtRest(dish.pieceDish) && isSeen(dish.scissors); },
         [&] {
             finger.drag(dish.scissors, Vec2{dish.cutLines[dish.cutCount + 1]->position().x, 460});
         }},
        {"scoop rice", [&] { return dish.step == Step::AwaitSpoon && isAtRest(dish.riceBowl); },
         [&] {
             finger.drag(dish.riceSpoon, finger.middleOf(dish.riceBowl) + Vec2{110, 130});
         }},
        {"rice to hand", at(Step::AwaitFullSpoon, dish.riceSpoon),
         [&] {
             finger.drag(dish.riceSpoon, {440, 330});
         }},
        {"wrap", at(Step::AwaitRollingSheet, dish.pointerHand), [&] { finger.tap(dish.rollingSheet); }},
        {"tighten", [&] { return dish.awaitsRollTap(); }, [&] { finger.tap(dish.rolls[dish.rollIndex]); }},
        {"top a roll", [=] { return mustTop() && isAtRest(wantedTopping()); },
         [=, &finger, &dish] {
             // Round the other rolls, which would take the topping first.
             const Vec2 roll = finger.middleOf(dish.rolls[bareRoll()]);
             // Rolls 1 and 2 are reached along y 580, the others along y 100. The finger goes to x
             // 900 first, and its last leg is vertical.
             const double lane = bareRoll() <= 2 ? 580 : 100;
             finger.press(wantedTopping());
             for (const Vec2 point : {Vec2{900, lane}, Vec2{roll.x, lane}, roll}) finger.slideTo(point);
             finger.release();
         }},
        {"other toppings", [=] { return mustTop() && !isSeen(wantedTopping()) && isAtRest(pageButton()); },
         [=, &finger] { finger.tap(pageButton()); }},
        {"toppings done", [&] { return isAtRest(dish.toppingDoneButton); },
         [&] { finger.tap(dish.toppingDoneButton); }},
    };
    return {moves,
            {*dish.plateThumbs, dish.pageDownButton, dish.pageUpButton, dish.doneButton,
             [&] { return dish.plateGate == PlateGate::Open; }},
            *dish.corners,
            [&dish] {
                return progressOf(dish.step, dish.cutCount, dish.rollIndex, dish.decorState, dish.toppingChoice,
                                  dish.toppedRolls, dish.toppingDoneState, dish.plateGate, dish.doneState);
            }};
}

const bool kLearnt = Cook::learn("maki", cookMaki);

}  // namespace
}  // namespace zembrolia

/*
 * Plays the sushi recipe: season and mix the rice, spread it on the sheet, lay three fillings,
 * roll and cut. The moves test the dish's step together with the nodes they are about to touch.
 * Taste changes only the order of work, not the outcome: it rotates the search for a free rice
 * spot and swaps the two pieces of a filling. Lookups are repeated at each check, so they follow
 * the dish as it fills up.
 */
#include "recipes/sushi/sushi.h"

#include "cooks/cook.h"

namespace zembrolia {
namespace {

/// How many pieces of a filling lie on the rice.
int laid(const sushi::Filling& filling) {
    // Each laid piece adds 1, as true converts to 1. The pieces are numbered from 1.
    int count = 0;
    for (int piece = 1; piece <= sushi::kPiecesPerFilling; ++piece) count += filling.isLaid(piece);
    return count;
}

Method cookSushi(Finger& finger, const sushi& dish, int taste) {
    using Step = sushi::Step;
    const auto resting = [&dish](Step step, const Node* node) {
        return [&dish, step, node] { return dish.step == step && isAtRest(node); };
    };
    // The taste decides which quarter gets rice first, and which piece of a filling is taken first.
    const auto freeSpot = [&dish, taste]() -> const Node* {
        // Starts at the taste's spot and wraps round, so with four spots taste 1 tries 2, 3, 4 and
        // then 1. A spot that is out of sight is passed over.
        for (int i = 0; i < sushi::kRiceSpots; ++i) {
            const Node* spot = dish.riceSpots[(taste + i) % sushi::kRiceSpots + 1];
            if (isSeen(spot)) return spot;
        }
        // Null doubles as "no" in the tests of the two rice moves, which keeps the spreading
        // gesture from asking for the middle of no node.
        return nullptr;
    };
    const auto lay = [&finger, &dish, taste](const std::string& name, const sushi::Filling& filling) {
        // Subtracting from 3 swaps 1 and 2: taste 1 takes piece 2 first, then 3 - 2 = 1. This
        // holds only for two pieces to a filling.
        const auto next = [&filling, first = taste % 2 + 1] { return filling.isLaid(first) ? 3 - first : first; };
        return Move{name,
                    [=, &dish, &filling] {
                        // Once both pieces are laid, next still names the second one taken, so the
                        // isLaid test is what ends the move.
                        return dish.step == filling.waiting && !filling.isLaid(next()) &&
                               isAtRest(filling.pieces[next()]);
                    },
                    [=, &finger, &filling] {
                        // The second piece lies across the first, and is taken by the end that sticks out.
                        const Vec2 grip = next() == 2 ? Vec2{-55, 45} : Vec2{};
                        // Both arguments are worked out before the drag begins, so the piece and
                        // its guide keep the same number even if the dish changes on the way.
                        finger.drag(finger.middleOf(filling.pieces[next()]) + grip, filling.guideOf(next()));
                    }};
    };
    // Rolling and peeling are the same tap on the same frame. Only the arrow in sight tells which
    // of them is due.
    const auto tapMat = [&finger, &dish](const std::string& name, const Node* arrow) {
        return Move{name, [&dish, arrow] { return dish.awaitsRollTap() && isSeen(arrow) && isAtRest(dish.rollFrame); },
                    [&finger, &dish] { finger.tap(dish.rollFrame); }};
    };
    constexpr Vec2 kGripFromSpoonBowl{110, 130};

    const std::vector<Move> moves{
        {"pour sugar", resting(Step::AwaitSugar, dish.sugar), [&] { finger.drag(dish.sugar, dish.mixingBowl); }},
        {"cap off", [&] { return dish.step == Step::AwaitCapOff && isSeen(dish.pointerHand); },
         [&] {
             // The cap has no node of its own in this gesture, so it is reached by an offset from
             // the bottle's middle.
             finger.tap(finger.middleOf(dish.vinegarBottle) + Vec2{0, 144});
         }},
        {"pour vinegar",
         [&] { return dish.step == Step::AwaitBottle && isAtRest(dish.vinegarBottle) && isAtRest(dish.openCap); },
         [&] { finger.drag(dish.vinegarBottle, dish.mixingBowl); }},
        {"cap on", resting(Step::AwaitCapOn, dish.vinegarBottle), [&] { finger.tap(dish.openCap); }},
        {"mix", resting(Step::AwaitMixingSpoon, dish.mixingSpoon),
         [&] {
             finger.press(dish.mixingSpoon);
             // Ends when the step leaves HoldMixingSpoon, so the press before it must have brought
             // the dish to that step.
             finger.rub({500, 300}, {350, 250}, [&] { return dish.step != Step::HoldMixingSpoon; });
             finger.release();
         }},
        {"sheet to mat", resting(Step::AwaitLid, dish.noriBoxLid),
         [&] { finger.drag(dish.noriBoxLid, dish.bambooMat); }},
        {"scoop rice", [=, &dish] { return dish.step == Step::AwaitSpoon && freeSpot() && isSeen(dish.riceSpoon); },
         [=, &finger, &dish] { finger.drag(dish.riceSpoon, finger.middleOf(dish.riceBowl) + kGripFromSpoonBowl); }},
        {"spread rice",
         [=, &dish] { return dish.step == Step::AwaitFullSpoon && freeSpot() && isAtRest(dish.riceSpoon); },
         [=, &finger, &dish] { finger.drag(dish.riceSpoon, finger.middleOf(freeSpot()) + kGripFromSpoonBowl); }},
        lay("lay carrot", dish.carrot),
        lay("lay cucumber", dish.cucumber),
        lay("lay fish", dish.fish),
        tapMat("roll", dish.arrowUp),
        tapMat("peel the mat off", dish.arrowDown),
        {"cut", [&] { return dish.awaitsCut() && isAtRest(dish.knife) && isAtRest(dish.sushiDish); },
         [&] { finger.tap(dish.knife); }},
    };
    return {moves,
            {*dish.plateThumbs, dish.pageDownButton, dish.pageUpButton, dish.doneButton,
             [&] { return dish.plateGate == PlateGate::Open; }},
            *dish.corners,
            [&dish] {
                // The laid counts are needed because both pieces of a filling are laid while
                // waiting at one step.
                return progressOf(dish.step, dish.spreadCount, dish.plateGate, dish.doneState, laid(dish.carrot),
                                  laid(dish.cucumber), laid(dish.fish));
            }};
}

const bool kLearnt = Cook::learn("sushi", cookSushi);

}  // namespace
}  // namespace zembrolia

/*
 * Plays the puris recipe from dough to filled shells with the simulated finger. Nearly everything
 * hangs on one step value, which the dish is asked about through awaits, and some moves cover a
 * run of consecutive steps. The helpers return closures that look up node positions only when they
 * run, since targets appear and vanish during play. Tools held away from their working end are
 * aimed by adding a fixed offset to the target.
 */
#include "recipes/puris/puris.h"

#include "cooks/cook.h"

namespace zembrolia {
namespace {

using Step = paniPuri::Step;

// Where the finger is, from the working end of what it holds.
constexpr Vec2 kOnCutter{0, 60};
constexpr Vec2 kOnSkimmer{170, 130};
constexpr Vec2 kOnFillingSpoon{65, 90};
// Places in the air where a child would start to pour.
constexpr Vec2 kOverPan{340, 460};
constexpr Vec2 kOverChute{590, 580};
// Serves both the spiced water and the potato filling.
constexpr Vec2 kOverBowl{520, 380};

Method cookPuris(Finger& finger, const paniPuri& dish, int) {
    const auto at = [&dish](Step step) { return [&dish, step] { return dish.awaits(step); }; };
    // Lets one move cover count steps starting at first, by asking the dish for a turn that is not
    // 0. With AwaitPepper and 5, a single move handles five shakers in a row.
    const auto atAnyFrom = [&dish](Step first, int count) {
        return [&dish, first, count] { return dish.awaits(dish.step) && dish.turnFrom(first, count) != 0; };
    };
    const auto tap = [&finger](const Node* node) { return [&finger, node] { finger.tap(node); }; };
    // The target is copied with its type, so it may be a point or a node. A node is measured when
    // the drag runs, not when the list is built.
    const auto drag = [&finger](const Node* node, auto to) { return [&finger, node, to] { finger.drag(node, to); }; };
    // Falls back to the screen centre when no node is seen, so the end iterator is never
    // dereferenced and the gesture still has a point to go to.
    const auto firstSeen = [&finger](const auto& nodes) {
        const auto node = std::ranges::find_if(nodes, isSeen);
        return node == nodes.end() ? kScreenCentre : finger.middleOf(*node);
    };
    // Some targets show only once the tool is in the hand.
    const auto carryToFirst = [=, &finger](const Node* tool, const auto& targets, Vec2 grip) {
        // The order is essential: the targets are searched after the press. They are held by
        // reference and so must belong to the dish. With the cutter's offset of (0, 60), a ring at
        // (300, 200) sends the finger to (300, 260).
        return [=, &finger, &targets] {
            finger.press(tool);
            finger.slideTo(firstSeen(targets) + grip);
            finger.release();
        };
    };
    // The press must already have moved the dish to the holding step, or the rub would stop at
    // once. After that, any change of step ends it.
    const auto stir = [&finger, &dish](const Node* spoon, Step holding) {
        return [&finger, &dish, spoon, holding] {
            finger.press(spoon);
            finger.rub({420, 390}, {600, 370}, [&] { return dish.step != holding; });
            finger.release();
        };
    };

    const std::vector<Move> moves{
        {"pin to dough", at(Step::AwaitBread), drag(dish.bread.thumb, Vec2{505, 270})},
        {"roll", at(Step::AwaitRolling), tap(dish.bread.inHand)},
        {"cut a round", at(Step::AwaitCutter), carryToFirst(dish.cutter, dish.cutRings, kOnCutter)},
        {"stack a round", at(Step::AwaitCutPuris), [=, &finger, &dish] { finger.tap(firstSeen(dish.cutRings)); }},

        {"light the stove", at(Step::AwaitStove), tap(dish.stove)},
        {"pour oil", at(Step::AwaitOil), drag(dish.oil.thumb, kOverPan)},
        {"puri to pan", atAnyFrom(Step::AwaitRawPuri, paniPuri::kFried),
         [=, &finger, &dish] {
             // The start is a point, not a node, because firstSeen has already turned the chosen
             // puri into a position.
             finger.drag(firstSeen(dish.rawPuris), Vec2{340, 350});
         }},
        {"skim a puri", at(Step::AwaitSkimmer), carryToFirst(dish.skimmer, dish.panPuris, kOnSkimmer)},
        {"puri to plate", [&] { return dish.step == Step::HoldSkimmer; },
         [&] {
             // Takes the skimmer at its position and not at its middle. This move continues from a
             // step in which the tool is already held, so it compares the step directly where the
             // others ask awaits.
             finger.drag(dish.skimmer->position(), Vec2{940, 260});
         }},

        {"fill the mixer", atAnyFrom(Step::AwaitMint, paniPuri::kIngredients), drag(dish.mintBowl, kOverChute)},
        {"mixer on", at(Step::AwaitMixerOn), tap(dish.mixerButton)},
        {"mixer off", at(Step::AwaitMixerOff), tap(dish.mixerButton)},
        {"cap off", at(Step::AwaitCap), drag(dish.capFront, Vec2{170, 170})},
        {"pour chutney", at(Step::AwaitJar), drag(dish.jarFront, dish.chutneyBowl)},

        {"pour water", at(Step::AwaitJug), drag(dish.jug.thumb, kOverBowl)},
        {"season the water", atAnyFrom(Step::AwaitWaterSalt, 2),
         [&] { finger.drag(dish.currentShaker()->thumb, kOverBowl); }},
        {"stir the water", at(Step::AwaitBigSpoon), stir(dish.bigSpoon, Step::HoldBigSpoon)},

        {"add onion", at(Step::AwaitOnion), drag(dish.onionBowl.thumb, kOverBowl)},
        {"add coriander", at(Step::AwaitLeaves), drag(dish.mintBowl, kOverBowl)},
        {"season the potato", atAnyFrom(Step::AwaitPepper, 5),
         [&] { finger.drag(dish.currentShaker()->thumb, kOverBowl); }},
        {"stir the masala", at(Step::AwaitWoodSpoon), stir(dish.woodSpoon, Step::HoldWoodSpoon)},

        {"crack a puri", at(Step::AwaitCracks), [=, &finger, &dish] { finger.tap(firstSeen(dish.puriTargets)); }},
        {"spoon masala", at(Step::AwaitMasalaSpoon), carryToFirst(dish.masalaSpoon, dish.puriTargets, kOnFillingSpoon)},
        {"spoon water", at(Step::AwaitWaterSpoon), carryToFirst(dish.waterSpoon, dish.puriTargets, kOnFillingSpoon)},
    };
    return {moves,
            {*dish.plateThumbs, dish.pageDownButton, dish.pageUpButton, dish.doneButton, at(Step::AwaitPlate)},
            *dish.corners,
            [&dish] {
                // The counters and flags beside the step let repeated work, such as frying one
                // puri after another, register as progress.
                return progressOf(dish.step, dish.touchState, dish.doughTapCount, dish.cutCount, dish.platedCount,
                                  dish.isCut, dish.isPlated, dish.scoopLoaded, dish.friedCount, dish.crackCount,
                                  dish.masalaCount, dish.waterCount, dish.platePage, dish.shownPlate,
                                  dish.plateChoiceState);
            }};
}

const bool kLearnt = Cook::learn("puris", cookPuris);

}  // namespace
}  // namespace zembrolia

/*
 * Turns the state of a running omelette recipe into moves for the simulated finger, from the eggs
 * and seasoning through the pan to the sliced omelette. Plain tool drags share one helper, and
 * long rubs share another. The vegetable moves are appended in a loop and gated by turn counters,
 * because the vegetables share a board, a knife and a bowl. The taste argument is ignored, so the
 * choices here do not vary with it.
 */
#include "recipes/omelette/omelette.h"

#include "cooks/cook.h"

namespace zembrolia {
namespace {

using Dish = Tamagoyaki_Recipe;

// Read with indices from 1, so carrot is 1 and onion is 3. The order has to match dish.vegetables,
// since one index picks from both.
constexpr Numbered<const char*, Dish::kVegetables> kVegetableNames{"carrot", "white onion", "onion"};

Method cookOmelette(Finger& finger, const Dish& dish, int) {
    using Tool = Dish::Tool;
    using Stage = Dish::Stage;
    /// The move that takes a tool to its target, once the tool has arrived and `state` is `ready`.
    const auto bring = [&finger](std::string name, const auto& state, auto ready, const Node* tool,
                                 const Node* target) {
        // The state is held by reference so that each check reads its present value; a copy would
        // stay as it was when the list was built. It must therefore be a field of the dish and not
        // a temporary. The node pointers are copied, so they are fixed at that moment.
        return Move{name, [=, &state] { return state == ready && isAtRest(tool); },
                    [=, &finger] { finger.drag(tool, target); }};
    };
    /// A rub comes in halves, for a child's arm tires too.
    const auto rub = [&](const Node* tool, Vec2 middle) {
        const Stage stage = dish.stage;
        // A bar at 0 ends the rub once it passes 55. From 60 the mark is 115, beyond a full bar of
        // 100, so then the change of stage or the 10 second limit ends it.
        const float enough = dish.progressBar->percent() + 55;
        finger.press(tool);
        finger.slideTo(middle);
        finger.rub(
            middle - Vec2{70, 0}, middle + Vec2{70, 0},
            [&] { return dish.stage != stage || dish.progressBar->percent() > enough; }, 10);
        finger.release();
    };
    // Gives an iterator, which is the end when no egg is at rest. The move's test rules that out
    // before its gesture dereferences it.
    const auto nextEgg = [&] { return std::ranges::find_if(dish.eggs, isAtRest); };
    constexpr Vec2 kBeatersInBowl{522, 620};

    std::vector<Move> moves{
        {"egg to bowl", [=, &dish] { return dish.eggState == Dish::Egg::Ready && nextEgg() != dish.eggs.end(); },
         [=, &finger, &dish] { finger.drag(*nextEgg(), dish.mixingBowl); }},
        {"crack the egg", [&] { return dish.eggState == Dish::Egg::AwaitCrack; },
         [&] { finger.tap(finger.tipOf(dish.arrowHand)); }},
        bring("milk", dish.milk.state, Tool::Ready, dish.milk.thumb, dish.mixingBowl),
        bring("salt", dish.salt.state, Tool::Ready, dish.salt.thumb, dish.mixingBowl),
        {"beat", [&] { return dish.stage == Stage::Beat && isAtRest(dish.mixerThumb); },
         [=, &dish] { rub(dish.mixerThumb, kBeatersInBowl); }},
        {"strain",
         [&] { return dish.strainState == Tool::Ready && isAtRest(dish.pouringBowl) && !isSeen(dish.whiteFlash); },
         [&] { finger.drag(dish.pouringBowl, dish.sieveTop); }},
        bring("pepper", dish.pepper.state, Tool::Ready, dish.pepper.thumb, dish.glassBowlFront),
        {"mix", [&] { return dish.stage == Stage::Mix && isAtRest(dish.mixerThumb); },
         [=, &dish] { rub(dish.mixerThumb, kBeatersInBowl); }},
        {"light the stove",
         [&] { return dish.stoveState == Dish::Stove::Off && isSeen(dish.stoveKnob) && isSeen(dish.arrowHand); },
         [&] { finger.tap(dish.stoveKnob); }},
        {"oil the pan", [&] { return dish.brushState == Tool::Ready && isAtRest(dish.brushThumb); },
         [=, &finger, &dish] {
             rub(dish.brushThumb, finger.middleOf(dish.panBack) + Vec2{40, 40});
         }},
        bring("egg to pan", dish.pourState, Tool::Ready, dish.eggBowlFront, dish.panBack),
        {"stove off", [&] { return dish.stoveState == Dish::Stove::EggSet; },
         [&] {
             finger.wait(2);  // To watch it steam.
             finger.tap(dish.stoveKnob);
         }},
        bring("first stick", dish.stickState, Dish::Stick::AwaitFirst, dish.stickTool, dish.panBack),
        {"roll", [&] { return dish.awaitsRollTap(); }, [&] { finger.tap(dish.stickOne); }},
        bring("second stick", dish.stickState, Dish::Stick::AwaitSecond, dish.stickTool, dish.panBack),
        bring("knife to omelette", dish.knifeState, Dish::Knife::Ready, dish.omeletteKnife, dish.wholeOmelette),
        {"slice", [&] { return dish.knifeState == Dish::Knife::AwaitCut && isAtRest(dish.omeletteKnife); },
         [&] { finger.tap(dish.omeletteKnife); }},
    };
    // Adds five moves for each vegetable: lay, place the knife, cut, chop and pour.
    for (int i = 1; i <= Dish::kVegetables; ++i) {
        using VegKnife = Dish::VegKnife;
        const std::string name = kVegetableNames[i];
        const Dish::Vegetable& vegetable = dish.vegetables[i];
        // Wraps a move so that it is also due only on this vegetable's turn: for i = 2, laying
        // needs vegToLay to be 2 as well as the tool to be ready. The turn is a reference to a
        // live counter, while i and the move are copied because the loop moves on.
        const auto addInTurn = [&moves, i](const int& turn, Move move) {
            moves.push_back({move.name, [=, &turn] { return turn == i && move.isDue(); }, move.gesture});
        };
        addInTurn(dish.vegToLay,
                  bring(name + " to board", dish.vegState, Tool::Ready, vegetable.thumb, dish.choppingBoard));
        // This move and the next two share vegToCut, and vegKnifeState tells them apart.
        addInTurn(dish.vegToCut, {"knife to " + name,
                                  [&] {
                                      // Both ends of the drag must have settled, as their middles
                                      // are measured when the gesture starts.
                                      return dish.vegKnifeState == VegKnife::Ready && isAtRest(vegetable.whole) &&
                                             isAtRest(dish.vegKnife);
                                  },
                                  [&] { finger.drag(dish.vegKnife, vegetable.whole); }});
        addInTurn(dish.vegToCut,
                  {"cut " + name, [&] { return dish.vegKnifeState == VegKnife::AwaitCut && isAtRest(dish.vegKnife); },
                   [&] { finger.tap(dish.vegKnife); }});
        addInTurn(dish.vegToCut,
                  bring("chop " + name, dish.vegKnifeState, VegKnife::AwaitSweep, dish.vegKnife, vegetable.slices));
        // The bowl and its target are the same nodes for each vegetable, so vegToPour alone keeps
        // the three moves from being due together.
        addInTurn(dish.vegToPour,
                  bring(name + " to bowl", dish.carryBowlState, Tool::Ready, dish.carryBowlFront, dish.glassBowlFront));
    }
    return {moves,
            {*dish.plateThumbs, dish.pageDownButton, dish.pageUpButton, dish.doneButton,
             [&] { return dish.plateGate == Dish::Gate::Open; }},
            *dish.corners,
            [&dish] {
                // A change counts as progress only if its field is listed here. A new move whose
                // effect lies in another field needs that field added.
                return progressOf(dish.stage, dish.eggState, dish.eggIndex, dish.crackedEggs, dish.mixerState,
                                  dish.strainState, dish.vegState, dish.vegKnifeState, dish.carryBowlState,
                                  dish.vegToLay, dish.vegToCut, dish.vegToPour, dish.stoveState, dish.brushState,
                                  dish.pourState, dish.stickState, dish.knifeState, dish.sliceCount, dish.plateGate,
                                  dish.milk.state, dish.salt.state, dish.pepper.state, dish.vegetables[1].cuts,
                                  dish.vegetables[2].cuts, dish.vegetables[3].cuts);
            }};
}

const bool kLearnt = Cook::learn("omelette", cookOmelette);

}  // namespace
}  // namespace zembrolia

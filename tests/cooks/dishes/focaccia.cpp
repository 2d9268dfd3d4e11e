/*
 * Tells the cook how to make the focaccia. One list covers the dough, the nuts, the stove and the
 * oven, and a loop then adds the same set of moves for each of the three vegetables. A move is due
 * when the state it watches reaches a given value, and the first due one is made, so the shared
 * moves go ahead of the vegetables' whenever both are ready. Taste chooses the egg, the dimple and
 * the nut.
 */
#include "recipes/focaccia/focaccia.h"

#include "cooks/cook.h"

namespace zembrolia {
namespace {

using Tool = foccacio_cake::Tool;
using Tap = foccacio_cake::Tap;
using Mixer = foccacio_cake::Mixer;
using Scoop = foccacio_cake::Scoop;
using Door = foccacio_cake::Door;
using Tray = foccacio_cake::Tray;

/// Well clear of the corner buttons.
bool isWithinReach(const Node* nut) {
    // The limit itself is out: a visible nut at 599 counts, one at 600 does not.
    return isSeen(nut) && nut->position().y < 600;
}

Method cookFocaccia(Finger& finger, const foccacio_cake& dish, int taste) {
    constexpr Vec2 kBowlRim{290, 410};
    constexpr Vec2 kOverBowl{860, 230};
    constexpr Vec2 kCounter{800, 150};
    // Holds the state by reference, so it must be a member of the dish that lives as long as the
    // move.
    const auto is = [](const auto& state, auto value) { return [&state, value] { return state == value; }; };
    // Works out the kind of state from its argument and waits for that kind's own Armed, so tools,
    // trays and the rest share one builder. The name is a string because the vegetables' names are
    // put together in the loop below.
    const auto drag = [&]<class State>(const std::string& name, const State& state, const Node* tool, auto target) {
        return Move{name, is(state, State::Armed), [=, &finger] { finger.drag(tool, target); }};
    };
    const auto tap = [&](const char* name, const auto& state, auto value, const Node* node) {
        return Move{name, is(state, value), [=, &finger] { finger.tap(node); }};
    };

    // Left open to change, as the vegetables' moves are added at the end. The oven door appears
    // three times, each time under another of its states, so a tap to open is never mistaken for a
    // tap to close.
    std::vector<Move> moves{
        drag("flour", dish.flourState, dish.flourBag, dish.flourBowlBack),
        drag("salt", dish.saltState, dish.saltPot, dish.flourBowlBack),
        drag("sugar", dish.sugarState, dish.sugarBottle, dish.flourBowlBack),
        drag("oil the flour", dish.oilState, dish.oilBottle, dish.flourBowlBack),
        {"egg", is(dish.eggState, Tool::Armed),
         [=, &finger, &dish] { finger.drag(pick(dish.eggs.items, taste, isSeen), kBowlRim); }},
        {"mix", is(dish.mixerState, Mixer::Armed),
         [&] {
             finger.press(dish.mixer);
             // Goes on while the mixer is Held, which the press before it must have brought about.
             finger.rub({430, 450}, {580, 450}, [&] { return dish.mixerState != Mixer::Held; });
             finger.release();
         }},
        drag("dough to tray", dish.trayState, dish.flourInBowl, dish.ovenTray),
        tap("press", dish.pressState, Tap::Armed, dish.pressHand),
        {"dimple", is(dish.holeState, Tap::Armed),
         [=, &finger, &dish] {
             // Presses one mark that is still in view; the move falls due again while the state
             // stays Armed.
             finger.tap(pick(dish.holeMarks.items, taste, isSeen));
             finger.wait(0.3);
         }},
        tap("nut bowl", dish.nutBowlState, Tap::Armed, dish.nutBowl),
        {"nut",
         [&] {
             // The state alone is not enough, since the nuts move. Asking for a nut within reach
             // by the same test as the gesture means that the pick below has one to find.
             return dish.nutsState == Tap::Armed && isAtRest(dish.nutLayer) &&
                    std::ranges::any_of(dish.fallingNuts, isWithinReach);
         },
         [=, &finger, &dish] {
             // The taste only sets where the search begins, so any nut within reach may be taken.
             finger.tap(pick(dish.fallingNuts.items, taste, isWithinReach));
             finger.wait(0.2);
         }},

        tap("light the stove", dish.stoveKnobState, Tap::Armed, dish.stoveKnob),
        drag("oil the pan", dish.fryOilState, dish.oilBottle, dish.pan),

        tap("open the oven", dish.ovenDoorState, Door::Shut, dish.ovenDoorClosed),
        drag("tray in", dish.ovenTrayState, dish.ovenTray, dish.oven),
        tap("close the oven", dish.ovenDoorState, Door::TrayInside, dish.ovenDoorOpen),
        tap("bake", dish.ovenKnobState, Tap::Armed, dish.ovenKnob()),
        tap("open it again", dish.ovenDoorState, Door::Baked, dish.ovenDoorClosed),
        {"tray out", is(dish.ovenTrayState, Tray::Baked),
         [=, &finger, &dish] { finger.drag(dish.ovenTray, kCounter); }},
        drag("onto the plate", dish.cakeState, dish.flourInBowl, dish.servingPlate),
    };
    using Named = std::pair<std::string, const foccacio_cake::Vegetable*>;
    // Each entry pairs a name with a pointer into the dish. The moves copy both, so they stay
    // valid after the loop and its list are gone.
    for (const auto& [name, it] : {Named{"tomato", &dish.tomato}, {"leaves", &dish.leaves}, {"onion", &dish.onion}}) {
        const std::vector<Move> its{
            drag(name + " to board", it->boardState, it->plate, kScreenCentre),
            drag("cut " + name, it->cutState, dish.knife, Vec2{580, 370}),
            drag("fry " + name, it->fryState, it->bowl, dish.pan),
            {"scoop " + name, is(it->scoopState, Scoop::Armed),
             [=, &finger, &dish] {
                 // One press sweeps the net through the pan. Each piece is checked just before the
                 // net heads for it, so those caught on the way to another are passed over.
                 // Lifting the finger comes last, after the whole round.
                 finger.press(dish.net);
                 for (const Node* piece : it->fry) {
                     if (!foccacio_cake::isCaught(piece)) finger.slideTo(piece);
                 }
                 finger.release();
             }},
            {"tip " + name, is(it->scoopState, Scoop::Full),
             [=, &finger, &dish] { finger.drag(dish.netBack, kOverBowl); }},
            drag("spread " + name, it->toppingState, it->bowl, dish.flourInBowl),
        };
        moves.insert(moves.end(), its.begin(), its.end());
    }
    return {moves, plateStageOf(*dish.plates), *dish.corners, [&dish] {
                // Each vegetable brings five states of its own. The repeat count and the nuts left
                // are there for the dimples and nuts, where one tap can leave every state as it
                // was.
                return progressOf(
                    dish.flourState, dish.saltState, dish.sugarState, dish.oilState, dish.eggState, dish.trayState,
                    dish.mixerState, dish.pressState, dish.holeState, dish.nutBowlState, dish.nutsState,
                    dish.knifeState, dish.fryOilState, dish.netState, dish.cakeState, dish.stoveKnobState,
                    dish.ovenKnobState, dish.ovenDoorState, dish.ovenTrayState, dish.repeatCount, dish.nutsLeft,
                    dish.tomato.boardState, dish.tomato.cutState, dish.tomato.fryState, dish.tomato.toppingState,
                    dish.tomato.scoopState, dish.leaves.boardState, dish.leaves.cutState, dish.leaves.fryState,
                    dish.leaves.toppingState, dish.leaves.scoopState, dish.onion.boardState, dish.onion.cutState,
                    dish.onion.fryState, dish.onion.toppingState, dish.onion.scoopState);
            }};
}

// The name is the key the cook looks up and need not match the class. Should another dish be
// running under it, the cast made on the way to this method throws.
const bool kLearnt = Cook::learn("focaccia", cookFocaccia);

}  // namespace
}  // namespace zembrolia

/*
 * Tells the cook how to make the dumplings, from dough and filling to the pan and back to the
 * plate. Here each tool and each thing to tap has a state of its own, and a move is due when its
 * state reaches the value it waits for. Several can be ready at once, in which case the earlier
 * one in the list is made. Taste picks among like pieces, such as the eggs or the dumplings, and
 * the moves look at the dish anew each time they run.
 */
#include "recipes/dumplings/dumplings.h"

#include "cooks/cook.h"

namespace zembrolia {
namespace {

using Tool = pelmeni::Tool;
using Tap = pelmeni::Tap;
using Sticks = pelmeni::Sticks;

Method cookDumplings(Finger& finger, const pelmeni& dish, int taste) {
    constexpr Vec2 kAboveMiddle{570, 500};
    // Keeps a reference to the state and a copy of the value, so the test sees later changes. Pass
    // only members of the dish, never a temporary.
    const auto is = [](const auto& state, auto value) { return [&state, value] { return state == value; }; };
    // The target is copied into the move and may be a node or a fixed point.
    const auto drag = [&](const char* name, const Tool& state, const Node* tool, auto target) {
        return Move{name, is(state, Tool::Armed), [=, &finger] { finger.drag(tool, target); }};
    };
    // Takes the awaited value because one thing can be tapped for two reasons: the mixer lid comes
    // off at Armed and goes on at ArmedAgain.
    const auto tap = [&](const char* name, const auto& state, auto value, const Node* node) {
        return Move{name, is(state, value), [=, &finger] { finger.tap(node); }};
    };
    // Starts from the piece the taste prefers and passes over those already taken: with 6 pieces
    // and taste 7 it tries number 1 first. It gives null once all are taken, so it belongs in
    // moves whose state is armed only while some are left.
    const auto untaken = [=](std::span<Sprite* const> pieces) {
        return pick(pieces, taste, std::not_fn(pelmeni::isTaken));
    };
    // Taps one piece for each time it is due, choosing afresh at every tap. The short wait gives
    // the dish time to mark that piece as taken before the next choice.
    const auto tapEach = [&](const char* name, const Tap& state, std::span<Sprite* const> pieces) {
        return Move{name, is(state, Tap::Armed), [=, &finger] {
                        finger.tap(untaken(pieces));
                        finger.wait(0.3);
                    }};
    };
    // Carries on from a finger that is already down, then lifts it. The finger stays up and to the
    // side of the target by about as much as it does over a dumpling, so the tips of the
    // chopsticks and not the finger meet the plate.
    const auto carryToPlate = [&] {
        finger.slideTo(finger.middleOf(dish.workPlate) + Vec2{110, 200});
        finger.release();
    };

    // The order decides between moves that are ready together, so keep it in cooking order. Some
    // tools come twice under different states: the salt thumb serves the flour and later the meat,
    // and the knife serves the onion and later the dough.
    const std::vector<Move> moves{
        drag("flour", dish.flourState, dish.flourBag, Vec2{525, 400}),
        {"egg", is(dish.eggState, Tool::Armed),
         [=, &finger, &dish] { finger.drag(pick(dish.eggs.items, taste, isSeen), kAboveMiddle); }},
        {"crack", is(dish.eggCrackState, Tap::Armed), [&] { finger.tap(dish.eggs[dish.heldEgg]); }},
        drag("salt the flour", dish.saltState, dish.saltThumb, kAboveMiddle),
        drag("water", dish.waterState, dish.waterJugThumb, kAboveMiddle),
        {"knead", [&] { return dish.isKneading(); },
         [&] {
             // The touch starts on the poured flour, and the rubbing lasts until the dish says
             // that the kneading is over.
             finger.press(dish.flourPour);
             finger.rub({430, 350}, {620, 350}, [&] { return !dish.isKneading(); });
             finger.release();
         }},
        drag("dough to plate", dish.workPlateState, dish.doughMass, dish.workPlate),

        drag("knife to onion", dish.knifeState, dish.knife, dish.onion),
        tap("slice", dish.knifeState, Tool::AwaitTap, dish.knife),
        tap("crush", dish.garlicHandState, Tap::Armed, dish.garlic),
        tapEach("clove", dish.cloveState, dish.garlicCloves.items),
        tap("lid off", dish.mixerLidState, Tap::Armed, dish.mixerLid()),
        drag("plate to mixer", dish.mixerPlateState, dish.workPlate, dish.mixerGlass()),
        tap("lid on", dish.mixerLidState, Tap::ArmedAgain, dish.mixerLid()),
        tap("mixer on", dish.mixerSwitchState, Tap::Armed, dish.mixerSwitch),
        tap("mixer off", dish.mixerSwitchState, Tap::ArmedAgain, dish.mixerSwitch),
        drag("meat to mincer", dish.meatState, dish.meat, Vec2{660, 530}),
        tap("mince", dish.meatButtonState, Tap::Armed, dish.meatMachineButton),
        drag("sauce", dish.sauceState, dish.sauceBowlThumb, kAboveMiddle),
        drag("salt the meat", dish.fillingSaltState, dish.saltThumb, kAboveMiddle),
        drag("pepper", dish.pepperState, dish.pepperThumb, kAboveMiddle),
        {"stir", is(dish.mixToolState, Tool::Armed),
         [&] {
             // The press has to come first: the rubbing goes on only while the tool is Held, and
             // would be over at once if it were still Armed.
             finger.press(dish.mixToolThumb);
             finger.rub({440, 430}, {600, 430}, [&] { return dish.mixToolState != Tool::Held; });
             finger.release();
         }},

        drag("knife to dough", dish.doughKnifeState, dish.knife, Vec2{490, 356}),
        tap("cut", dish.doughKnifeState, Tool::AwaitTap, dish.knife),
        tap("take a piece", dish.doughPieceState, Tap::Armed, dish.middlePiece()),
        drag("pin to dough", dish.rollingPinState, dish.rollingPin, dish.middlePiece()),
        tap("roll", dish.rollingPinState, Tool::AwaitTap, dish.rollingPin),
        {"stamp", is(dish.cutterState, Tool::Armed),
         [=, &finger, &dish] {
             // The ring is at the foot of the cutter.
             finger.drag(dish.roundCutter, finger.middleOf(pick(dish.roundMarks.items, taste, isSeen)) + Vec2{0, 80});
         }},
        tapEach("stack", dish.roundsState, dish.doughRounds.items),
        tap("take a round", dish.fillingState, Tap::Armed, dish.workPlate),
        {"fill", is(dish.spoonState, Tool::Armed),
         [&] { finger.drag(dish.fillingSpoon, dish.doughRounds[dish.fillingIndex]); }},
        {"fold", is(dish.roundTapState, Tap::Armed),
         [&] {
             // The index is read at the time of the tap, so the round that is folded is the one
             // that has just been filled.
             finger.tap(dish.doughRounds[dish.fillingIndex]);
             finger.wait(0.3);
         }},

        drag("oil", dish.oilState, dish.oilThumb, dish.pan),
        tap("light the stove", dish.stoveState, Tap::Armed, dish.stoveButton),
        tapEach("into the pan", dish.dumplingState, dish.dumplings()),
        {"out of the pan", is(dish.chopstickState, Sticks::Armed),
         [=, &finger, &dish] {
             // The thumb is taken while it is in view, and otherwise the chopsticks themselves, so
             // the move works for the first dumpling and for later ones.
             finger.press(isSeen(dish.chopstickThumb) ? dish.chopstickThumb : dish.chopsticks[1]);
             // The offset puts the tips on the dumpling: with its middle at 400, 300 the finger
             // goes to 500, 490.
             finger.slideTo(finger.middleOf(untaken(dish.dumplings())) + Vec2{100, 190});
             carryToPlate();
         }},
        {"carry on", is(dish.chopstickState, Sticks::Loaded),
         [=, &finger] {
             // The chopsticks already hold a dumpling, perhaps from a carry that was cut short, so
             // the finger goes down in mid-screen and makes only the second half of the trip.
             finger.press(kScreenCentre);
             carryToPlate();
         }},
    };
    return {moves, plateStageOf(*dish.plates), *dish.corners, [&dish] {
                // The counts at the end matter as much as the states: a state can be Armed again
                // after each piece, and then only a count shows that the gesture did something.
                // Add any new state of the dish here too.
                return progressOf(
                    dish.flourState, dish.eggState, dish.saltState, dish.waterState, dish.workPlateState,
                    dish.eggCrackState, dish.kneadState, dish.knifeState, dish.mixerPlateState, dish.meatState,
                    dish.sauceState, dish.fillingSaltState, dish.pepperState, dish.mixToolState, dish.garlicHandState,
                    dish.cloveState, dish.mixerLidState, dish.mixerSwitchState, dish.meatButtonState,
                    dish.doughKnifeState, dish.rollingPinState, dish.cutterState, dish.spoonState, dish.doughPieceState,
                    dish.roundsState, dish.fillingState, dish.roundTapState, dish.oilState, dish.stoveState,
                    dish.dumplingState, dish.chopstickState, dish.repeatCount, dish.fillingIndex, dish.chopstickTarget);
            }};
}

// Signs the dish in while static objects are set up, under the name the cook looks up.
const bool kLearnt = Cook::learn("dumplings", cookDumplings);

}  // namespace
}  // namespace zembrolia

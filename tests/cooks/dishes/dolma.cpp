/*
 * Tells the cook how to make the dolma. The dish runs on a single step value, so nearly every move
 * is due at one step and, where it has a piece to touch, only once that piece is at rest. Small
 * builders turn a name, a step and a node into a move, and the list then reads as the recipe. The
 * moves keep references to the finger and the dish and read them when they are made, so both must
 * outlive the method.
 */
#include "recipes/dolma/dolma.h"

#include "cooks/cook.h"

namespace zembrolia {
namespace {

using Step = DolmaRecipe::Step;

constexpr Vec2 kOverPan{540, 470};
/// Where the finger is, from the tips of the tongs.
constexpr Vec2 kTongsGrip{75, 65};

// Needs at least one free piece, as the result of the search is used without a look at the end of
// the batch. Callers ask only at the steps that work on that batch.
const Sprite* firstFree(const DolmaRecipe::Batch& batch) {
    return *std::ranges::find(batch, DolmaRecipe::Mark::Free, DolmaRecipe::markOf);
}

// The taste is ignored because nothing in the cooking offers a choice; it still decides the plate,
// through the moves the cook adds.
Method cookDolma(Finger& finger, const DolmaRecipe& dish, int) {
    const auto at = [&dish](Step step, const Node* node) {
        return [&dish, step, node] { return dish.step == step && isAtRest(node); };
    };
    const auto tap = [=, &finger](const char* name, Step step, const Node* node) {
        return Move{name, at(step, node), [=, &finger] { finger.tap(node); }};
    };
    const auto drag = [=, &finger](const char* name, Step step, const Node* node, auto target) {
        return Move{name, at(step, node), [=, &finger] { finger.drag(node, target); }};
    };
    const auto cut = [=, &finger, &dish](const char* name, Step step, const Node* knife) {
        const auto& lines = knife == dish.knifeOne ? dish.horizontalCutLines : dish.verticalCutLines;
        return Move{name, at(step, knife), [=, &finger, &dish] { finger.drag(knife, lines[dish.repeatCount + 1]); }};
    };
    // Due by the step alone. The rubbing is told to end when the step changes, so the same test
    // serves as the start and, turned round, as the finish.
    const auto stir = [&finger, &dish](const char* name, Step step) {
        const auto isDue = [&dish, step] { return dish.step == step; };
        return Move{name, isDue, [=, &finger, &dish] {
                        finger.press(dish.chopsticksHeld);
                        finger.rub({360, 400}, {640, 400}, std::not_fn(isDue));
                        finger.release();
                    }};
    };
    // Handles one piece at a time and falls due again while the step lasts. The step is tested
    // first, which keeps the search for a free piece from running at other times.
    const auto sink = [&finger, &dish](const char* name, Step step, const DolmaRecipe::Batch& batch) {
        return Move{name, [&, step] { return dish.step == step && isAtRest(firstFree(batch)); },
                    [&] { finger.drag(firstFree(batch), dish.panWater); }};
    };
    // Expects the finger to be down already, and lifts it at the end. The grip is added so that
    // the tips, not the finger, reach the plate: for a plate with its middle at 300, 200 the
    // finger goes to 375, 265.
    const auto carryToPlate = [&finger, &dish] {
        finger.slideTo(finger.middleOf(dish.dolmaPlate) + kTongsGrip);
        finger.release();
    };
    const auto liftOut = [=, &finger, &dish](const char* name, Step step, const DolmaRecipe::Batch& batch) {
        return Move{name, at(step, dish.tongs), [=, &finger, &dish] {
                        finger.press(dish.tongs);
                        finger.slideTo(finger.middleOf(firstFree(batch)) + kTongsGrip);
                        // Called by hand while the tongs are over the piece, so that a listener
                        // sees this moment and not just the end at the plate. The playthrough uses
                        // it for its held pictures.
                        if (finger.beforeRelease) finger.beforeRelease();
                        carryToPlate();
                    }};
    };

    // Steps exclude one another, so the order here is mostly for the reader. Relighting the stove
    // is the exception: it looks at the knob and not at the step, and gives way to any earlier
    // move that is due at the same time.
    const std::vector<Move> moves{
        drag("tomato to board", Step::AwaitTomato, dish.tomato, Vec2{549, 346}),
        cut("slice tomato", Step::AwaitTomatoSlicing, dish.knifeTwo),
        cut("dice tomato", Step::AwaitTomatoDicing, dish.knifeOne),
        drag("onion to board", Step::AwaitOnion, dish.onion, Vec2{549, 346}),
        cut("slice onion", Step::AwaitOnionSlicing, dish.knifeTwo),
        cut("dice onion", Step::AwaitOnionDicing, dish.knifeOne),
        drag("leek to board", Step::AwaitLeek, dish.leek, Vec2{549, 346}),
        cut("slice leek", Step::AwaitLeekSlicing, dish.knifeTwo),
        drag("meat to board", Step::AwaitMeat, dish.meat, Vec2{549, 346}),
        cut("slice meat", Step::AwaitMeatSlicing, dish.knifeTwo),
        drag("meat to mincer", Step::AwaitMeatBowl, dish.meatPiecesThumb, Vec2{540, 580}),
        tap("mince", Step::AwaitMincerButton, dish.machineButton),
        drag("squeeze lemon", Step::AwaitLemon, dish.lemonThumb, Vec2{514, 480}),
        tap("light the stove", Step::AwaitKnob, dish.stoveKnobOff),
        drag("oil", Step::AwaitOil, dish.oilThumb, kOverPan),
        drag("onion to pan", Step::AwaitOnionBowl, dish.onionBowlThumb, kOverPan),
        drag("tomato to pan", Step::AwaitTomatoBowl, dish.tomatoBowlThumb, kOverPan),
        drag("leek to pan", Step::AwaitLeekBowl, dish.leekBowlThumb, kOverPan),
        drag("rice", Step::AwaitRice, dish.riceBowlThumb, kOverPan),
        drag("chopsticks to rice", Step::AwaitRiceChopsticks, dish.chopsticksThumb, kOverPan),
        stir("stir rice", Step::StirRice),
        drag("juice", Step::AwaitJuice, dish.lemonSqueezer, kOverPan),
        drag("mince to pan", Step::AwaitMince, dish.mincedMeatThumb, kOverPan),
        drag("chopsticks to mince", Step::AwaitMinceChopsticks, dish.chopsticksThumb, kOverPan),
        stir("stir mince", Step::StirMince),
        drag("salt", Step::AwaitSalt, dish.saltThumb, kOverPan),
        drag("pepper", Step::AwaitPepper, dish.pepperThumb, kOverPan),
        drag("ketchup", Step::AwaitKetchup, dish.ketchupThumb, kOverPan),
        drag("chopsticks to filling", Step::AwaitFillingChopsticks, dish.chopsticksThumb, kOverPan),
        stir("stir filling", Step::StirFilling),
        {"relight the stove", [&] { return dish.knobState == DolmaRecipe::Knob::Armed; },
         [&] { finger.tap(dish.stoveKnobOff); }},
        drag("water", Step::AwaitJug, dish.waterJugThumb, kOverPan),
        sink("wash a leaf", Step::AwaitDirtyLeaf, dish.dirtyLeaves),
        liftOut("lift out leaves", Step::AwaitLeafTongs, dish.cleanLeaves),
        drag("fill the leaf", Step::AwaitSpoon, dish.spoonThumb, dish.rollerLeaf),
        tap("roll", Step::AwaitHandle, dish.rollerHandle),
        drag("line the pan", Step::AwaitLining, dish.leafStackThumb, kOverPan),
        sink("roll to pan", Step::AwaitRawDolma, dish.trayDolmas),
        liftOut("lift out rolls", Step::AwaitDolmaTongs, dish.cookedDolmas),
        {"full tongs to plate", [&] { return dish.step == Step::CarryLeaves || dish.step == Step::CarryDolmas; },
         [=, &finger, &dish] {
             // The tongs are already loaded at these two steps, so there is no piece to go to. The
             // finger goes down over the water and heads straight for the plate. This lets the
             // cook pick up a carry that was broken off halfway.
             finger.press(dish.panWater);
             carryToPlate();
         }},
    };
    // The plate stage is spelled out because this dish opens the choice by its own step. The
    // progress needs the repeat and roll counts besides the step, as several cuts or rolls can
    // pass within one step.
    return {moves,
            {*dish.plateThumbs, dish.pageDownButton, dish.pageUpButton, dish.doneButton,
             [&] { return dish.step == Step::AwaitPlate; }},
            *dish.corners,
            [&dish] { return progressOf(dish.step, dish.knobState, dish.repeatCount, dish.rollCount); }};
}

// Setting this constant signs the dish in before the tests run; the value itself is not read. The
// name must match the one handed to the cook.
const bool kLearnt = Cook::learn("dolma", cookDolma);

}  // namespace
}  // namespace zembrolia

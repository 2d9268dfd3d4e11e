/*
 * Plays the paella recipe as a table of moves, each due at one value or range of a step counter on
 * the dish. Garlic, chorizo and the pan have separate counters, and the choice of peppers and
 * chicken runs on its own phase. Small helpers build the moves by kind, such as carrying, cutting,
 * stirring and choosing, and mostly differ in which signs of readiness they wait for. Taste picks
 * the clove, the peppers and the chicken when the list is built.
 */
#include "recipes/paella/paella.h"

#include "cooks/cook.h"

namespace zembrolia {
namespace {

using namespace paella;
using Shellfish = Spanish_Paella::Shellfish;

/// Where a child holds the spoon to have its bowl on the left and on the right of the pan.
constexpr Vec2 kStirLeft{480, 520};
constexpr Vec2 kStirRight{680, 520};

/// How many lines of ketchup have been squeezed.
int spread(const Numbered<Sprite*, 3>& lines) {
    // A line counts as squeezed as soon as it is at all opaque, so a line that is still fading in
    // is included.
    return int(std::ranges::count_if(lines, [](const Sprite* line) { return line->opacity() > 0; }));
}

Method cookPaella(Finger& finger, const Spanish_Paella& dish, int taste) {
    // The step is kept by reference and read at each check, so the argument must be a counter that
    // outlives the move. A temporary would leave the closure with a dangling reference.
    const auto at = [](const int& step, int waiting, const Node* node) {
        return [&step, waiting, node] { return step == waiting && isSeen(node); };
    };
    // The node's visibility is added to whatever test is passed in, so callers need to state only
    // what is special to their move.
    const auto tap = [&](const std::string& name, std::function<bool()> isDue, const Node* node) {
        return Move{name, [=] { return isDue() && isSeen(node); }, [=, &finger] { finger.tap(node); }};
    };
    // One move serves the whole range of cuts. Waiting for the knife to rest keeps the next tap
    // from landing while the knife is still in motion.
    const auto cut = [&](const std::string& name, const int& step, int first, int last) {
        return tap(
            name, [=, &step, &dish] { return awaitsCut(step, first, last) && isAtRest(dish.sideKnife); },
            dish.sideKnife);
    };
    // A tool is taken once the hand has shown what to do with it.
    const auto carry = [&](const std::string& name, const int& step, int waiting, const Node* tool, Vec2 to) {
        // The test is built once and stored in the closure, then joined with the hand's visibility
        // at each check.
        return Move{name, [=, &dish, isDue = at(step, waiting, tool)] { return isDue() && isSeen(dish.hintHand); },
                    [=, &finger] { finger.drag(tool, to); }};
    };
    // The pan drags share one target, and several share the ingredient tray too, so the waiting
    // step is what tells them apart.
    const auto toPan = [&](const std::string& name, int waiting, const Node* tool) {
        return carry(name, dish.cookStep, waiting, tool, {560, 350});
    };
    // Relies on the step after the waiting one being the step in which the spoon is held. Pressing
    // the spoon has to bring the recipe there, or the rub would end at once.
    const auto stir = [&](const std::string& name, int waiting) {
        return Move{name, [=, &dish] { return dish.cookStep == waiting && isSeen(dish.hintHand); },
                    [=, &finger, &dish] {
                        // A bar at 0 is rubbed to 50 and then released. If the recipe waits for
                        // the spoon again with the bar at 50, the next turn goes on to 100.
                        finger.press(dish.stirSpoon);
                        // Short of the end, so that the gallery shows the spoon at work.
                        const float enough = dish.progressBar->percent() < 50 ? 50 : 100;
                        finger.rub(kStirLeft, kStirRight, [&] {
                            return dish.cookStep != waiting + 1 || dish.progressBar->percent() >= enough;
                        });
                        finger.release();
                    }};
    };
    const auto choose = [&](const std::string& name, Choice from, const Node* thumb) {
        return tap(
            name, [=, &dish] { return dish.choicePhase == from && isAtRest(thumb); }, thumb);
    };
    // Confirming is a choice like the others, made on the done button in the phase that follows a
    // pick.
    const auto confirm = [&](const std::string& name, Choice chosen) { return choose(name, chosen, dish.doneButton); };
    const auto lay = [&](const std::string& name, int waiting, const Shellfish& kind) {
        // Finds the first piece not yet placed, counting from 1: with only piece 1 placed, it
        // gives 2. With all placed it is one past the last.
        const auto next = [&kind] { return int(std::ranges::find(kind.isPlaced, false) - kind.isPlaced.begin()) + 1; };
        return Move{name,
                    [=, &dish, &kind] {
                        // The bound is tested before the index is used, so the order of these
                        // conditions matters.
                        return dish.cookStep == waiting && next() <= Shellfish::kCount && isAtRest(kind.pieces[next()]);
                    },
                    [=, &finger, &kind] { finger.drag(kind.pieces[next()], kind.guides[next()]); }};
    };
    // The knob is left alone until the white flash has faded out completely.
    const auto turnKnob = [&](const std::string& name, int waiting) {
        return tap(
            name, [=, &dish] { return dish.cookStep == waiting && dish.whiteFlash->opacity() == 0; }, dish.stoveKnob);
    };

    // Taste is wrapped to the number of thumbs and shifted to start at 1: taste 3 takes clove 4,
    // peppers (3 + 1) % 4 + 1 = 1 and chicken 4.
    const std::vector<Move> moves{
        carry("bulb to board", dish.garlicStep, AwaitBulb, dish.garlicBulb, kBoard),
        carry("knife to bulb", dish.garlicStep, AwaitFlatKnife, dish.knifeThumb, {630, 200}),
        tap("smash", at(dish.garlicStep, AwaitSmash, dish.hintHand), dish.smashHand),
        tap("lay out cloves", at(dish.garlicStep, AwaitClove, dish.hintHand), dish.garlicCloves[taste % 4 + 1]),
        cut("chop garlic", dish.garlicStep, FirstChop, LastChop),
        cut("slice chorizo", dish.chorizoStep, FirstSlice, LastSlice),
        turnKnob("light the stove", AwaitKnob),
        toPan("water", AwaitJug, dish.waterJug),
        toPan("raw squid", AwaitRawSquid, dish.squidPlate),
        carry("lift the squid", dish.cookStep, AwaitTongs, dish.tongs, {610, 450}),
        carry("squid to tray", dish.cookStep, HoldFriedSquid, dish.tongsWithSquid, {980, 260}),
        cut("cut squid", dish.cookStep, FirstSquidCut, LastSquidCut),
        turnKnob("light it again", AwaitKnobAgain),
        toPan("oil", AwaitOil, dish.oilBottle),
        toPan("onion", AwaitOnion, dish.ingredientTray),
        toPan("garlic", AwaitGarlic, dish.ingredientTray),
        stir("stir garlic", AwaitGarlicStir),
        choose("peppers", Choice::None, dish.pepperThumbs[(taste + 1) % 4 + 1]),
        confirm("peppers done", Choice::PepperChosen),
        toPan("chorizo", AwaitChorizo, dish.ingredientTray),
        stir("stir chorizo", AwaitChorizoStir),
        choose("chicken", Choice::PepperConfirmed, dish.chickenThumbs[taste % 5 + 1]),
        confirm("chicken done", Choice::ChickenChosen),
        toPan("fried squid", AwaitFriedSquid, dish.ingredientTray),
        toPan("cuttlefish", AwaitCuttlefish, dish.ingredientTray),
        // No hand shows the second and the third line.
        {"ketchup",
         [&] {
             // The bottle's return to exactly its home position is the sign of readiness here, in
             // place of the hint hand.
             return dish.cookStep == AwaitKetchup && isSeen(dish.ketchupBottle) &&
                    dish.ketchupBottle->position() == kBottle;
         },
         [&] {
             // Two slides are needed, so drag will not do: the first brings the bottle to the
             // start of the line, and the second draws it from y 160 to y 320.
             finger.press(dish.ketchupBottle);
             finger.slideTo({520, 160});
             finger.slideTo({520, 320});
             finger.release();
         }},
        toPan("stock", AwaitStock, dish.stockBowl),
        toPan("salt", AwaitSalt, dish.saltThumb),
        toPan("rice", AwaitRice, dish.riceBowlThumb),
        stir("stir rice", AwaitRiceStir),
        lay("prawn", AwaitPrawn, dish.prawns),
        lay("clam", AwaitClam, dish.clams),
        toPan("lid on", AwaitLid, dish.panLid),
        carry("lid off", dish.cookStep, AwaitLidOff, dish.panLid, kLid),
        tap("stove off", at(dish.cookStep, AwaitKnobOff, dish.hintHand), dish.stoveKnob),
        toPan("lemon", AwaitLemon, dish.lemon),
        toPan("parsley", AwaitParsley, dish.ingredientTray),
    };
    return {moves,
            {*dish.plateThumbs, dish.pageDownButton, dish.pageUpButton, dish.doneButton,
             [&] { return dish.cookStep == ChoosePlate; }},
            *dish.corners,
            [&dish] {
                // The placed flags and the count of ketchup lines show progress within a step,
                // where cookStep may not change.
                return progressOf(dish.toolCounter, dish.garlicStep, dish.chorizoStep, dish.cookStep, dish.choicePhase,
                                  dish.prawns.isPlaced, dish.clams.isPlaced, spread(dish.ketchupSpreads));
            }};
}

const bool kLearnt = Cook::learn("paella", cookPaella);

}  // namespace
}  // namespace zembrolia

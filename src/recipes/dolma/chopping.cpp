// Tomato, onion, leek and meat go on the board in turn and are cut up.

#include "recipes/dolma/dolma.h"

namespace zembrolia {
namespace {

// What the cut stages show. Those without a name are never seen.
enum TomatoStage {
    // The values are indexes into `tomatoCutStages`, so they must match the order in which those
    // sprites were built. 1 and 8 are the ones without a name.
    kTomatoRest = 2,
    kTomatoMiddle,
    kTomatoRight,
    kTomatoLeft,
    kTomatoLowerRows,
    kTomatoMiddleRow,
    kTomatoTopRow = 9,
    kTomatoBottomRow
};
// Indexes into `onionCutStages`. The onion's right part stays one sprite when sliced, so it has no
// middle and right stages as the tomato has.
enum OnionStage {
    kOnionRest = 1,
    kOnionLeft,
    kOnionRestSliced = 5,
    kOnionLowerRows,
    kOnionMiddleRow,
    kOnionBottomRow,
    kOnionTopRow
};
// Indexes into `leekSlices`. The leek is only sliced, so it has no rows.
enum LeekSlice { kLeekRoot = 1, kLeekRing, kLeekRest = 4, kLeekTop };

/// The knife falls silent, and `pieces` take the place of `whole`.
Action comeApart(std::vector<Node*> whole, std::vector<Node*> pieces) {
    // The lists are copied into the action because it runs about a second after the caller has
    // returned. `stopAll` is not limited to the knife, so praise has to start later than this.
    return [=] {
        setAllVisible(whole, false);
        setAllVisible(pieces, true);
        audio::stopAll();
    };
}

}  // namespace

// The knife is sent for in the final callback, once the food has hopped over and settled. The step
// is set at once, over the `Busy` that `dragTool` left.
void DolmaRecipe::onBoard(Sprite* food, Step waiting) {
    audio::play("BubblePopNew.mp3");
    food->run(together(jumpTo(1, {549, 346}, {.height = 60, .jumps = 2}), scaleTo(1, {0.8, 1})), scaleTo(0.5, 1),
              [this] {
                  particleTouch(boardHitBox);
                  toolIN(Arrival::SlicingKnife);
                  handoneway(Hint::Slice);
              });
    step = waiting;
}

void DolmaRecipe::placeTomato() {
    onBoard(tomato, Step::AwaitTomatoSlicing);
    praiseAfter(2);
}

// Tomato, onion, leek and meat share the same two upright lines. The leek and the meat are cut
// elsewhere than the first two, so the lines are moved before the knife comes.
void DolmaRecipe::placeLeek() {
    verticalCutLines[1]->setPosition({408, 316});
    verticalCutLines[2]->setPosition({463, 318});
    onBoard(leek, Step::AwaitLeekSlicing);
}

void DolmaRecipe::placeMeat() {
    verticalCutLines[1]->setPosition({461, 322});
    verticalCutLines[2]->setPosition({624, 324});
    onBoard(meat, Step::AwaitMeatSlicing);
}

// Called once for each of the two cuts. The first parts the left piece from the rest and offers
// the knife again for the same step; the second splits the rest into middle and right and brings
// the dicing knife.
void DolmaRecipe::sliceTomato() {
    const auto& stages = tomatoCutStages;
    praiseAfter(2);
    if (chopFirstOfTwo(knifeTwo)) {
        // The pieces change at 1, the second line shows at 1.5, and the knife is given a delay of
        // 2.5, so the child sees where to cut before the next turn.
        after(1, comeApart({tomato}, {stages[kTomatoLeft], stages[kTomatoRest]}));
        verticalCutLines[2]->after(1.5, show());
        return restKnife(knifeTwo, 2.5, Step::AwaitTomatoSlicing);
    }
    after(1.8, comeApart({stages[kTomatoRest]}, {stages[kTomatoMiddle], stages[kTomatoRight]}));
    run(
        wait(1.5), praise(), [this] { particleTouch(tomatoCutStages[kTomatoMiddle]); }, wait(2),
        offer(Arrival::DicingKnife, Hint::Dice, Step::AwaitTomatoDicing));
}

// The three upright pieces give way to rows: first the top row and the lower two as one sprite,
// then those two apart.
void DolmaRecipe::diceTomato() {
    const auto& stages = tomatoCutStages;
    after(1, praise());
    if (chopFirstOfTwo(knifeOne)) {
        after(1, comeApart({stages[kTomatoLeft], stages[kTomatoMiddle], stages[kTomatoRight]},
                           {stages[kTomatoTopRow], stages[kTomatoLowerRows]}));
        horizontalCutLines[2]->after(1.5, show());
        return restKnife(knifeOne, 2.5, Step::AwaitTomatoDicing, 0.6);
    }
    after(1, comeApart({stages[kTomatoLowerRows]}, {stages[kTomatoMiddleRow], stages[kTomatoBottomRow]}));
    // All the stages are handed over, not just the three rows on show; hiding one that is already
    // hidden does no harm.
    clearBoard(Departure::DicingKnife, stages.items, Arrival::Onion, Step::AwaitOnion);
}

void DolmaRecipe::sliceOnion() {
    const auto& stages = onionCutStages;
    after(1, praise());
    if (chopFirstOfTwo(knifeTwo)) {
        after(1, comeApart({onion}, {stages[kOnionLeft], stages[kOnionRest]}));
        verticalCutLines[2]->after(1.5, show());
        return restKnife(knifeTwo, 2.5, Step::AwaitOnionSlicing);
    }
    // One sprite replaces one here: the right part merely gains its second cut.
    after(1, comeApart({stages[kOnionRest]}, {stages[kOnionRestSliced]}));
    run(wait(1.5), praise(), wait(2), offer(Arrival::DicingKnife, Hint::Dice, Step::AwaitOnionDicing));
}

void DolmaRecipe::diceOnion() {
    const auto& stages = onionCutStages;
    after(1, praise());
    if (chopFirstOfTwo(knifeOne)) {
        after(1, comeApart({stages[kOnionLeft], stages[kOnionRestSliced]},
                           {stages[kOnionTopRow], stages[kOnionLowerRows]}));
        horizontalCutLines[2]->after(1.5, show());
        return restKnife(knifeOne, 2.5, Step::AwaitOnionDicing);
    }
    after(1, comeApart({stages[kOnionLowerRows]}, {stages[kOnionMiddleRow], stages[kOnionBottomRow]}));
    clearBoard(Departure::DicingKnife, stages.items, Arrival::Leek, Step::AwaitLeek);
}

void DolmaRecipe::sliceLeek() {
    after(1, praise());
    if (chopFirstOfTwo(knifeTwo)) {
        // The second line appears together with the pieces at 1, not at 1.5 as for the onion, so
        // the knife can be given back sooner, with 1.5 in place of 2.5.
        after(1, comeApart({leek}, {leekSlices[kLeekRoot], leekSlices[kLeekRest], verticalCutLines[2]}));
        return restKnife(knifeTwo, 1.5, Step::AwaitLeekSlicing);
    }
    after(1, comeApart({leekSlices[kLeekRest]}, {leekSlices[kLeekRing], leekSlices[kLeekTop]}));
    // With no dicing to follow, it is the slicing knife that leaves.
    clearBoard(Departure::SlicingKnife, leekSlices.items, Arrival::Meat, Step::AwaitMeat);
}

// The end of work for tomato, onion and leek: the knife goes, the board is emptied behind a flash,
// and the next food is offered. `pieces` is only a view that is read seconds later, so it must
// point at arrays that live on, such as the members passed here.
void DolmaRecipe::clearBoard(Departure knife, std::span<Sprite* const> pieces, Arrival food, Step waiting) {
    run(
        wait(1.5), praise(), [=, this] { toolOUT(knife); }, wait(2), flash(), wait(0.7),
        [=] { setAllVisible(pieces, false); }, wait(2), offer(food, Hint::FoodToBoard, waiting));
}

/// One touch on the first line cuts along both. Then the board makes way for the mincer.
void DolmaRecipe::sliceMeat() {
    const auto finishCutting = [this] {
        toolOUT(Departure::SlicingKnife);
        // The line is hidden by now and serves only as a place for the sparkle.
        particleTouch(verticalCutLines[1]);
    };
    const auto bringMincer = [this] {
        setAllVisible(meatCuts, false);
        choppingBoard->setVisible(false);
        showAll({meatMachine, meatMachineFront, machineButton, mincedMeat});
    };
    // Both lines are chopped in one sequence, so `chopFirstOfTwo` is not needed and the three
    // pieces appear together after 3.
    knifeTwo->run(chopping(knifeTwo, verticalCutLines[1], 2), chopping(knifeTwo, verticalCutLines[2], 2));
    setAllVisible(verticalCutLines, false);
    run(wait(3), praise(), finishCutting, comeApart({meat}, {meatCuts.begin(), meatCuts.end()}), wait(1), flash(),
        wait(0.7), bringMincer, wait(1.5), offer(Arrival::MeatBowl, Hint::MeatToMincer, Step::AwaitMeatBowl));
}

}  // namespace zembrolia

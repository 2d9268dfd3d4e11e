/*
 * Builds the scene and turns touches into progress through the dish. Each touch is checked against
 * `step`, and the handler that fits moves `step` on, usually by way of `Busy` while something is
 * animated. Pressing takes a thing or works a button, moving carries it, and letting go sends it
 * home. The order of the checks matters, because one handler may set the step that a later check
 * looks for.
 */
#include "recipes/dolma/dolma.h"

namespace zembrolia {

DolmaRecipe::DolmaRecipe() {
    openKitchen(*this, *this, "DolmaRecipeViewScreen");
    sprite("Bg.png", {.at = kScreenCentre});
    corners.emplace(*this, CornerStyle{.levelX = 59, .moreGamesX = 163, .z = 10, .moreGamesSound = "button_touch.mp3"});
    hintHand = sprite("hand_poiner.png", {.at = kOffStage, .globalZ = 19, .hidden = true});
    buildChopping();
    buildMincerAndLemon();
    buildFrying();
    buildSeasoning();
    buildLeavesAndRolls();
    buildPlates();
    buildStirBar();
    buildFallingPieces();
    coins.emplace(*this, 8);
    watchVideoPopup.emplace(*this, *this);
    // The tool entries copy sprite pointers, so they are made only after the sprites have been
    // built.
    listTools();
    listCuts();

    // The first offer is made by hand here; later ones come from the step before.
    toolIN(Arrival::Tomato);
    handoneway(Hint::FoodToBoard);
    listenToTouches(Claim::Swallowed);
}

void DolmaRecipe::touchBegan(Vec2 touch) {
    if (corners->takeTouch(touch)) return;

    for (const Tool& tool : tools) {
        // Taking a tool raises `step` to an odd or even number that no tool waits for, so the rest
        // of the loop finds nothing. Oil goes from 26 to 27, and the next bowl waits for 28.
        if (step == tool.waiting && tool.thumb->contains(touch)) takeTool(tool, touch);
    }
    for (const Cut& cut : cuts) {
        if (step == cut.waiting && cut.knife->contains(touch)) takeKnife(cut);
    }
    if (step == Step::AwaitMincerButton && machineButton->contains(touch)) startMincer();
    if (step == Step::AwaitKnob && stoveKnobOff->contains(touch)) turnKnob(Arrival::Oil, Step::AwaitOil);
    // This has a state of its own and does not look at `step`, so the knob can be turned whatever
    // the recipe is waiting for.
    if (knobState == Knob::Armed && stoveKnobOff->contains(touch)) relightStove();
    if (step == Step::AwaitDirtyLeaf) takeFromBatch(dirtyLeaves, kLeavesOnPlate, kLeavesInWater, touch);
    if (step == Step::AwaitLeafTongs && tongs->contains(touch)) pickUp(tongs);
    if (step == Step::AwaitHandle && rollerHandle->contains(touch)) rollUp();
    if (step == Step::AwaitRawDolma) takeFromBatch(trayDolmas, kDolmasOnPlate, kDolmasInWater, touch);
    if (step == Step::AwaitDolmaTongs && tongs->contains(touch)) pickUp(tongs);
    // A touch that the panel uses ends here and reaches neither the done button nor the coin
    // popup.
    if (step == Step::AwaitPlate && touchPlatePanel(touch)) return;

    if (!coins->isPopupOpen() && doneButton->isVisible() && doneButton->contains(touch)) finishDish();
    coins->touchPopup(touch);
}

/// The move that dips the chopsticks also stirs, and the move that closes the tongs also carries.
void DolmaRecipe::touchMoved(Vec2 touch) {
    for (const Tool& tool : tools) {
        if (step == holding(tool.waiting)) dragTool(tool, touch);
    }
    for (const Cut& cut : cuts) {
        if (step == holding(cut.waiting)) dragKnife(cut, touch);
    }
    if (isStirring()) stir(touch);
    // `dragToWater` is true only on the move that drops the leaf, so `washLeaf` runs once for each
    // leaf.
    if (step == holding(Step::AwaitDirtyLeaf) && dragToWater(touch)) washLeaf();
    if (step == holding(Step::AwaitLeafTongs)) gripLeaves(touch);
    if (step == Step::CarryLeaves && carryToPlate(cleanLeaves, tongsClosed, Step::AwaitLeafTongs, touch))
        finishWashing();
    if (step == holding(Step::AwaitRawDolma) && dragToWater(touch)) sinkDolma();
    if (step == holding(Step::AwaitDolmaTongs)) gripDolmas(touch);
    if (step == Step::CarryDolmas && carryToPlate(cookedDolmas, tongsWithDolma, Step::AwaitDolmaTongs, touch))
        finishSimmering();
}

// Nothing is done for `CarryLeaves` or `CarryDolmas`: a full pair of tongs stays where it was let
// go, and the next move brings it back under the finger.
void DolmaRecipe::touchEnded(Vec2) {
    for (const Tool& tool : tools) {
        if (step == holding(tool.waiting)) releaseTool(tool);
    }
    for (const Cut& cut : cuts) {
        if (step == holding(cut.waiting)) releaseKnife(cut);
    }
    if (isStirring()) pauseStirring();
    // `sendHome` makes the step `Busy`, so at most one of these four lines acts. `picked.home` is
    // in the water for a leaf that has already been dropped there.
    if (step == holding(Step::AwaitDirtyLeaf)) sendHome(picked.food, picked.home, Hint::ToPan, Step::AwaitDirtyLeaf);
    if (step == holding(Step::AwaitLeafTongs)) sendHome(tongs, kTongs, Hint::TongsToLeaves, Step::AwaitLeafTongs);
    if (step == holding(Step::AwaitRawDolma)) sendHome(picked.food, picked.home, Hint::ToPan, Step::AwaitRawDolma);
    if (step == holding(Step::AwaitDolmaTongs)) sendHome(tongs, kTongs, Hint::TongsToDolmas, Step::AwaitDolmaTongs);
}

}  // namespace zembrolia

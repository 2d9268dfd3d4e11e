/*
 * Sets up the omelette kitchen and hands each touch to the tool it is meant for. The constructor
 * builds the scene in drawing order, adds coins, corner buttons and the video popup, and then
 * starts the timer for the first arrival. From there the recipe is driven by state variables, most
 * tools having one of their own: a touch that hits a ready tool makes it held, moves go to the
 * held tool, and lifting the finger releases it. A drag that reaches its target changes the state
 * itself, so the moves and the lift that follow no longer concern that tool.
 */
#include "recipes/omelette/omelette.h"

namespace zembrolia {

// The calls from buildKitchen to buildGuides set the drawing order of nodes with equal z, so
// moving one of them changes what covers what.
Tamagoyaki_Recipe::Tamagoyaki_Recipe() {
    openKitchen(*this, *this, "TamagoyakiViewScreen");
    buildKitchen();
    buildEggs();
    buildSieve();
    buildVegetables();
    buildCarryBowl();
    buildPepperAndMixer();
    buildPan();
    buildRollingTools();
    buildServing();
    buildPanel();
    buildGuides();
    coins.emplace(*this, 0);
    corners.emplace(*this, CornerStyle{.levelImage = "Level_Button_t_vosk.png",
                                       .moreGamesImage = "More_Game_t_vosk.png",
                                       .nextImage = "Next_button_t_vosk.png",
                                       .levelX = 53,
                                       .moreGamesX = 163,
                                       .z = 5,
                                       .moreGamesSound = "toolPickUp.mp3"});
    // The callback only opens the gate; it runs later and relies on this recipe still being there.
    watchVideoPopup.emplace(*this, *this, [this] { plateGate = Gate::Open; });
    listenToTouches(Claim::Swallowed);
    arrivalTimer.once(1);
}

// The corner buttons come first and can keep a touch from the kitchen. After them the checks run
// one by one without returning, so it is the states that decide which tools respond.
void Tamagoyaki_Recipe::touchBegan(Vec2 touch) {
    if (corners->takeTouch(touch)) return;

    if (eggState == Egg::Ready) takeEgg(touch);
    // An egg picked up by the line above is now Held, so the same touch cannot crack it as well.
    if (eggState == Egg::AwaitCrack && crackingEgg->contains(touch)) crackEgg();
    takeSeasoning(milk, touch);
    takeSeasoning(salt, touch);
    if (mixerState == Mixer::Ready) takeMixer(touch, Mixer::Beating);
    if (strainState == Tool::Ready && pouringBowl->isVisible() && pickUp(pouringBowl, touch)) strainState = Tool::Held;

    // The state is tested first, so vegToLay is used as an index only while a vegetable may be
    // taken.
    if (vegState == Tool::Ready && pickUp(vegetables[vegToLay].thumb, vegetables[vegToLay].whole, touch))
        vegState = Tool::Held;
    touchVegKnife(touch);
    if (carryBowlState == Tool::Ready) takeCarryBowl(touch);
    takeSeasoning(pepper, touch);
    // Beaten is both the end of the first round and the start of the second. The stage keeps the
    // mixer from being taken again in the steps between.
    if (mixerState == Mixer::Beaten && stage == Stage::Mix) takeMixer(touch, Mixer::Mixing);

    const bool isOnKnob = stoveKnob->isVisible() && stoveKnob->contains(touch);
    if (stoveState == Stove::Off && isOnKnob) lightStove();
    if (brushState == Tool::Ready) takeBrush(touch);
    if (pourState == Tool::Ready && pickUp(eggBowlFront, touch)) pourState = Tool::Held;
    if (stoveState == Stove::EggSet && isOnKnob) turnStoveOff();
    touchSticks(touch);
    if (knifeState == Knife::Ready && pickUp(omeletteKnife, touch)) knifeState = Knife::Held;
    if (knifeState == Knife::AwaitCut && omeletteKnife->contains(touch)) sliceOmelette();

    touchPlatePanel(touch);
    coins->touchPopup(touch);
}

// The states are read again on each move, so a tool stops following the finger as soon as its drag
// method has changed its state.
void Tamagoyaki_Recipe::touchMoved(Vec2 touch) {
    if (eggState == Egg::Held) dragEgg(touch);
    if (milk.state == Tool::Held) dragMilk(touch);
    if (salt.state == Tool::Held) dragSalt(touch);
    if (mixerState == Mixer::Beating) beatEggs(touch);
    if (strainState == Tool::Held) dragPouringBowl(touch);
    if (vegState == Tool::Held) dragVegetable(touch);
    if (holdsVegKnife()) dragVegKnife(touch);
    if (carryBowlState == Tool::Held) dragCarryBowl(touch);
    if (pepper.state == Tool::Held) dragPepper(touch);
    if (mixerState == Mixer::Mixing) mixVegetablesIn(touch);
    if (brushState == Tool::Held) brushPan(touch);
    if (pourState == Tool::Held) dragEggBowl(touch);
    if (holdsStick()) dragStick(touch);
    if (knifeState == Knife::Held) dragKnife(touch);
}

// Reached with a tool still held only if it missed its target. An egg already on the rim, for
// example, is Rising and is not sent back to the basket.
void Tamagoyaki_Recipe::touchEnded(Vec2) {
    if (eggState == Egg::Held) releaseEgg();
    // The three seasonings have the same type, so one release method serves them, though each has
    // its own drag method.
    for (Seasoning* seasoning : {&milk, &salt, &pepper}) {
        if (seasoning->state == Tool::Held) releaseSeasoning(*seasoning);
    }
    // One call covers both rounds, as releaseMixer tells them apart by the state.
    if (mixerState == Mixer::Beating || mixerState == Mixer::Mixing) releaseMixer();
    if (strainState == Tool::Held) releasePouringBowl();
    if (vegState == Tool::Held) releaseVegetable();
    if (holdsVegKnife()) releaseVegKnife();
    if (carryBowlState == Tool::Held) releaseCarryBowl();
    if (brushState == Tool::Held) releaseBrush();
    if (pourState == Tool::Held) releaseEggBowl();
    if (holdsStick()) releaseStick();
    if (knifeState == Knife::Held) releaseKnife();
}

}  // namespace zembrolia

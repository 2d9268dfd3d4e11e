/*
 * Sets up the scene and steers every touch through the recipe. The step says which object may be
 * used next, and touchState whether the scene accepts a new touch. touchBegan matches the touch
 * against the awaited object and starts its handler. While step equals holdingStep, touchMoved
 * carries the held pieces and lets the stage's drag method judge whether they have arrived, and
 * touchEnded lets go of them. A drag that succeeds moves step on, which ends the hold before the
 * finger lifts.
 */
#include "recipes/puris/puris.h"

namespace zembrolia {

paniPuri::paniPuri() {
    openKitchen(*this, *this, "paniPuriViewScreen");
    buildDough();
    buildFrying();
    buildChutney();
    buildWater();
    buildMasala();
    buildTools();
    buildFilling();
    buildPlates();
    buildGuides();
    coins.emplace(*this, 0);
    log("Total_Coin=" + std::to_string(coinVar));
    corners.emplace(*this, CornerStyle{.levelImage = "Level_Button_pani_puri.png",
                                       .moreGamesImage = "More_Game_pani_puri.png",
                                       .nextImage = "Next_button_pani_puri.png",
                                       .z = 0});
    // Reads the position of oilRing, so it has to stay below the build calls.
    oilStream = particles("oil.plist", {.at = oilRing->position(), .hidden = true});
    watchVideoPopup.emplace(*this, *this, [this] { reopenPlateGate(); });
    listenToTouches(Claim::Swallowed);
    preloadSounds({"bowl_mix_new-slower.mp3", "pick_up_tool.mp3", "cotton_bud_rub_2.mp3", "liquid_pour.mp3", "mix.mp3",
                   "oilburning.mp3", "oilPour.mp3", "tapbutton.mp3", "water_mixing.mp3", "Tea_Boil.mp3",
                   "spa_flower.mp3", "Mixture.mp3", "SaltSound.mp3", "Shape_Click.mp3",
                   "making_coconut_oil_pouring.mp3", "tool_come.mp3", "tool_back.mp3", "tool_back_to_place.mp3",
                   "ParticleSound.mp3"});
    for (const char* clip : kPraise) audio::preload(clip);
    preloadSounds({"cheer.mp3", "vegiesaddtoOil.mp3", "water_pouring_sound.mp3"});

    // touchState starts as Busy, so the rolling pin cannot be picked up until something frees the
    // scene; ToolCome is due in half a second.
    toolComeTimer.once(0.5);
}

void paniPuri::touchBegan(Vec2 touch) {
    if (corners->takeTouch(touch)) return;
    // Reads touchState afresh at each call. The tests below also see the current step, so a
    // handler that moves step on while leaving the scene Free could let the same touch match a
    // later line. The two mixer steps, which share one button, show the danger.
    const auto hits = [&](const Node* node) { return touchState == TouchState::Free && node->contains(touch); };

    if (step == Step::AwaitBread && hits(bread.thumb)) pickUp(bread, Hint::ToDough);
    if (step == Step::AwaitRolling && hits(bread.inHand)) rollDough();
    if (step == Step::AwaitCutter && hits(cutter)) takeCutter();
    if (awaits(Step::AwaitCutPuris)) touchCutPuris(touch);

    if (step == Step::AwaitStove && hits(stove)) lightStove();
    if (step == Step::AwaitOil && hits(oil.thumb)) pickUp(oil, Hint::OilToPan);
    // Raw puris are awaited at steps 9, 11, 13, 15 and 17, so step 13 gives puri 3. Elsewhere the
    // answer is 0, and the test of `puri` stops before the array is indexed.
    if (const int puri = turnFrom(Step::AwaitRawPuri, kFried); puri && hits(rawPuris[puri])) takeRawPuri(puri);
    if (step == Step::AwaitSkimmer && hits(skimmer)) takeSkimmer();

    // All four ingredients come out of the same bowl, so the number, not the node touched, tells
    // which one is meant: step 25 gives 3, which is kCoriander.
    if (const int ingredient = turnFrom(Step::AwaitMint, kIngredients); ingredient && hits(mintBowl)) {
        takeMintBowl(ingredient, Hint::BowlToJar);
    }
    if (step == Step::AwaitMixerOn && hits(mixerButton)) startMixer();
    if (step == Step::AwaitMixerOff && hits(mixerButton)) stopMixer();
    if (step == Step::AwaitCap && hits(capFront)) pickUp(capFront, {{capFront}, {capBack}}, invite(Hint::CapOff));
    if (step == Step::AwaitJar && hits(jarFront)) takeJar();

    if (step == Step::AwaitJug && hits(jug.thumb)) pickUp(jug, Hint::ToBowl);
    if (const Shaker* shaker = currentShaker(); shaker && hits(shaker->thumb)) pickUp(*shaker, Hint::ToBowl);
    if (step == Step::AwaitBigSpoon && hits(bigSpoon)) takeStirringSpoon(bigSpoon);

    if (step == Step::AwaitOnion && hits(onionBowl.thumb)) takeOnionBowl();
    if (step == Step::AwaitLeaves && hits(mintBowl)) takeMintBowl(kCoriander, Hint::ToBowl);
    if (step == Step::AwaitWoodSpoon && hits(woodSpoon)) takeStirringSpoon(woodSpoon);

    if (awaits(Step::AwaitCracks)) touchWholePuris(touch);
    if (step == Step::AwaitMasalaSpoon && hits(masalaSpoon)) takeFillingSpoon(masalaSpoon, spoonMasala);
    if (step == Step::AwaitWaterSpoon && hits(waterSpoon)) takeWaterSpoon();

    // Called whatever the step, since the page buttons and Done have conditions of their own
    // besides the step.
    touchPlatePanel(touch);
}

void paniPuri::touchMoved(Vec2 touch) {
    // False as soon as a drag has moved step on, so later moves of the finger do not pull a tool
    // out of its animation. An empty holdingStep equals no step.
    if (!isHolding()) return;
    for (const Piece& piece : held) piece.sprite->setPosition(touch + piece.offset);

    // Raw puris, ingredients and shakers each cover several hold steps, so they are looked up
    // before the switch. Step 14, for one, is the hold of raw puri 3.
    if (const int puri = turnFrom(Step::HoldRawPuri, kFried)) return dragRawPuri(puri);
    if (const int ingredient = turnFrom(Step::HoldMint, kIngredients)) return dragIngredient(ingredient);
    if (const Shaker* shaker = currentShaker()) return dragShaker(*shaker);
    switch (step) {
        case Step::HoldBread: return dragBread();
        case Step::HoldCutter: return dragCutter();
        case Step::HoldOil: return dragOil();
        case Step::HoldSkimmer: return dragSkimmer();
        case Step::HoldCap: return dragCap();
        case Step::HoldJar: return dragJar();
        case Step::HoldJug: return dragJug();
        case Step::HoldBigSpoon: return dragBigSpoon();
        case Step::HoldOnion: return dragOnionBowl();
        case Step::HoldLeaves: return dragLeaves();
        case Step::HoldWoodSpoon: return dragWoodSpoon();
        case Step::HoldMasalaSpoon: return dragMasalaSpoon();
        case Step::HoldWaterSpoon: return dragWaterSpoon();
        default: return;
    }
}

// Reaches a release only if the gesture is unfinished; after a successful drag the tool is already
// on its own way. The steps listed need more than the plain putBack, such as stopping the stirring
// sound.
void paniPuri::touchEnded(Vec2) {
    if (!isHolding()) return;
    switch (step) {
        case Step::HoldCutter: return releaseCutter();
        case Step::HoldSkimmer: return releaseSkimmer();
        case Step::HoldBigSpoon: return releaseBigSpoon();
        case Step::HoldWoodSpoon: return releaseStirringSpoon();
        case Step::HoldMasalaSpoon: return releaseFillingSpoon();
        case Step::HoldWaterSpoon: return releaseWaterSpoon();
        default: return putBack();
    }
}

}  // namespace zembrolia

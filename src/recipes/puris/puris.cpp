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

    toolComeTimer.once(0.5);
}

void paniPuri::touchBegan(Vec2 touch) {
    if (corners->takeTouch(touch)) return;
    const auto hits = [&](Step awaiting, const Node* node) { return awaits(awaiting) && node->contains(touch); };

    if (hits(Step::AwaitBread, bread.thumb)) pickUp(bread, Hint::ToDough);
    if (hits(Step::AwaitRolling, bread.inHand)) rollDough();
    if (hits(Step::AwaitCutter, cutter)) takeCutter();
    if (awaits(Step::AwaitCutPuris)) touchCutPuris(touch);

    if (hits(Step::AwaitStove, stove)) lightStove();
    if (hits(Step::AwaitOil, oil.thumb)) pickUp(oil, Hint::OilToPan);
    if (const int puri = turnFrom(Step::AwaitRawPuri, kFried); puri && hits(step, rawPuris[puri])) takeRawPuri(puri);
    if (hits(Step::AwaitSkimmer, skimmer)) pickUp(skimmer, {{skimmer}, {skimmerTop}}, invite(Hint::SkimmerToPan));

    if (const int ingredient = turnFrom(Step::AwaitMint, kIngredients); ingredient && hits(step, mintBowl)) {
        takeMintBowl(ingredient, Hint::BowlToJar);
    }
    if (hits(Step::AwaitMixerOn, mixerButton)) startMixer();
    if (hits(Step::AwaitMixerOff, mixerButton)) stopMixer();
    if (hits(Step::AwaitCap, capFront)) pickUp(capFront, {{capFront}, {capBack}}, invite(Hint::CapOff));
    if (hits(Step::AwaitJar, jarFront)) takeJar();

    if (hits(Step::AwaitJug, jug.thumb)) pickUp(jug, Hint::ToBowl);
    if (const Shaker* shaker = currentShaker(); shaker && hits(step, shaker->thumb)) pickUp(*shaker, Hint::ToBowl);
    if (hits(Step::AwaitBigSpoon, bigSpoon)) takeStirringSpoon(bigSpoon);

    if (hits(Step::AwaitOnion, onionBowl.thumb)) takeOnionBowl();
    if (hits(Step::AwaitLeaves, mintBowl)) takeMintBowl(kCoriander, Hint::ToBowl);
    if (hits(Step::AwaitWoodSpoon, woodSpoon)) takeStirringSpoon(woodSpoon);

    if (awaits(Step::AwaitCracks)) touchWholePuris(touch);
    if (hits(Step::AwaitMasalaSpoon, masalaSpoon)) takeFillingSpoon(masalaSpoon, spoonMasala);
    if (hits(Step::AwaitWaterSpoon, waterSpoon)) takeWaterSpoon();

    touchPlatePanel(touch);
}

void paniPuri::touchMoved(Vec2 touch) {
    if (!isHolding()) return;
    for (const Piece& piece : held) piece.sprite->setPosition(touch + piece.offset);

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

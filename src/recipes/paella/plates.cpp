// The child tries the paella on plate after plate, until Done.

#include "recipes/paella/paella.h"

namespace zembrolia {

using namespace paella;

namespace {

constexpr int kRimmedPlate = 1;
constexpr Numbered<Vec2, kPlateCount> kRiceOnPlate{{{{483, 330},
                                                     {492, 260},
                                                     {494, 315},
                                                     {492, 260},
                                                     {501, 280},
                                                     {498, 292},
                                                     {498, 292},
                                                     {502, 286},
                                                     {498, 294},
                                                     {501, 286}}}};
/// The flash is at its whitest then, and hides the change.
constexpr double kSwap = 0.7;

}  // namespace

void Spanish_Paella::takePanOffStove() {
    audio::play("whoosh.mp3");
    removeTray();
    flashAfter(0.7);
    after(0.7, [this] { panPosition(); });
    bring(Group::Plates, 2);
}

void Spanish_Paella::panPosition() {
    stove->setVisible(false);
    stoveKnob->setVisible(false);
    panShadow->setVisible(true);
    // The garnish goes along, or the clam on the right would be left on the pan's handle.
    const std::array pan{panBack, paellaRice, panFront, lemon};
    for (const Sprites layer :
         std::initializer_list<Sprites>{pan, prawns.pieces.items, clams.pieces.items, parsleyFlakes.items}) {
        for (Node* node : layer) node->setPosition(node->position() - Vec2{50, 0});
    }
    // What is left of the white rice would stay behind, on the pan's rim and then on the counter.
    panRice->setVisible(false);
}

void Spanish_Paella::bringPlates() {
    cookStep = ChoosePlate;
    audio::play("pop_up_open 2 copy.mp3");
    platePanel->arrive();
}

void Spanish_Paella::touchPlates(Vec2 touch) {
    const int plate = plateThumbs->plateAt(touch);
    if (plate == 0 || !coins->canAffordChoice()) return;
    choosePlate(plate);
    if (plateThumbs->isLocked(plate)) return watchVideoPopup->open();
    servePlate(plate);
}

/// What any plate does, locked or not: the pan goes.
void Spanish_Paella::choosePlate(int plate) {
    whichDish = plate;
    cookStep = Serving;
    audio::play("touch_.mp3");
    flashAfter(0);

    const Action vanish = sequence(wait(kSwap), hide());
    runOnAll({servingPlateFront, servingPlateBack, panShadow, panFront, panBack, paellaRice, lemon}, vanish);
    runOnAll(prawns.pieces, vanish);
    runOnAll(clams.pieces, vanish);
    runOnAll(parsleyFlakes, vanish);
    servingPlate->after(kSwap, show());
}

void Spanish_Paella::servePlate(int plate) {
    choicePhase = Choice::PlateChosen;
    platePanel->offerDone();
    servedRice->run(wait(kSwap), place(kRiceOnPlate[plate]), show());
    if (plate == kRimmedPlate) {
        servingPlate->after(kSwap, hide());
        runOnAll({servingPlateFront, servingPlateBack}, sequence(wait(kSwap), show(), pop()));
    } else {
        servingPlate->run(wait(kSwap), becomes(numbered("Velka_decoration_dish_use_{}.png", plate)), pop());
    }
    after(kSwap, [this] {
        reopenPlateGate();
        randomSound();
    });
    coins->payForChoice();
}

void Spanish_Paella::reopenPlateGate() {
    if (choicePhase != Choice::PlateConfirmed) cookStep = ChoosePlate;
}

void Spanish_Paella::finishDish() {
    choicePhase = Choice::PlateConfirmed;
    cookStep = Finished;
    audio::play("touch_.mp3");
    audio::play("popup_close.mp3");
    platePanel->leave();
    after(0.6, [this] { ViewCompleteParticle(); });
}

void Spanish_Paella::ViewCompleteParticle() {
    particles("Hippo_Fullscreen.plist", {.at = {384, 512}, .z = 20})->setDuration(2);
    audio::play("Claping.mp3");
    corners->offerNext();
}

}  // namespace zembrolia

// The child tries the slices on plate after plate, until Done.

#include "recipes/omelette/omelette.h"

namespace zembrolia {
namespace {

constexpr double kPanelX = 900;
constexpr double kThumbX = 896;
constexpr int kRimmedPlate = 1;
constexpr int kGarnishedPlate = 3;

// Moves at once, with no glide, so a page turn leaves nothing halfway that could still be touched
// on its way.
void setX(Node* node, double x) {
    node->setPosition({x, node->position().y});
}

}  // namespace

// Brings the first page with its down button; the second page and the up button are left to
// turnPage.
void Tamagoyaki_Recipe::bringPlates() {
    glideAside({ketchupBottle}, 131);
    glideAside({sidePanel, pageDownButton}, kPanelX);
    for (Sprite* thumb : plateThumbs->firstPage()) glideAside({thumb}, kThumbX);
}

void Tamagoyaki_Recipe::touchPlatePanel(Vec2 touch) {
    // A page turned on the way in would lie over the other; a plate chosen on the way out would bring Done back.
    if (coins->isPopupOpen() || sidePanel->isRunningActions()) return;
    if (pageDownButton->contains(touch)) turnPage(true);
    if (pageUpButton->contains(touch)) turnPage(false);

    // Zero stands for no plate, either because none was touched or because the last one is still
    // swelling. Done is tested below in both cases.
    const int plate = plateGate == Gate::Open ? plateThumbs->plateAt(touch) : 0;
    if (plate != 0 && coins->canAffordChoice()) {
        // The choice is noted before the lock is looked at, so it is already set while the popup
        // is open. A locked plate is not served here.
        whichDish = plate;
        if (plateThumbs->isLocked(plate)) return watchVideoPopup->open();
        servePlate(plate);
    }
    if (doneButton->contains(touch)) finishDish();
}

void Tamagoyaki_Recipe::turnPage(bool toSecond) {
    audio::play("toolPickUp.mp3");
    setX(pageDownButton, toSecond ? kRightWing : kPanelX);
    setX(pageUpButton, toSecond ? kPanelX : kRightWing);
    for (Sprite* thumb : plateThumbs->firstPage()) setX(thumb, toSecond ? kRightWing : kThumbX);
    for (Sprite* thumb : plateThumbs->secondPage()) setX(thumb, toSecond ? kThumbX : kRightWing);
}

void Tamagoyaki_Recipe::servePlate(int plate) {
    // Grows a little too far and settles back, in 0.3 + 0.3 seconds. The gate below stays shut for
    // the same 0.6, so a second choice cannot start a new swell over this one.
    const Action swell = sequence(show(), backOut(scaleTo(0.3, 1.8)), backOut(scaleTo(0.3, 1.7)));
    plateGate = Gate::Serving;
    after(0.6, [this] { plateGate = Gate::Open; });
    doneButton->run(moveTo(0.6, {969, 714}));

    omelettePlate->setVisible(false);
    servingPlate->setImage(numbered("decoration_dish_use_{}_t_vosk.png", plate));
    servingPlate->setScale(1.7);
    servingPlate->run(swell);
    // Only one plate has a back layer and one a top layer. The others must hide them, or they
    // would remain from the plate served before.
    servingPlateBack->run(plate == kRimmedPlate ? swell : hide());
    servingPlateTop->run(plate == kGarnishedPlate ? swell : hide());
    GenralParticleLarge({507, 345});
    audio::play("category_change3.mp3");
    coins->payForChoice();
}

void Tamagoyaki_Recipe::finishDish() {
    constexpr int kRows = kPlateCount / 2;
    audio::play("toolPickUp.mp3");
    audio::play("GOOD_JOB.mp3");
    doneButton->run(moveTo(0.2, {kRightWing, 714}));
    for (Sprite* part : {sidePanel, pageDownButton, pageUpButton}) {
        part->run(moveTo(0.2, {kRightWing, part->position().y}));
    }
    for (int plate = 1; plate <= kPlateCount; ++plate) {
        // The second half of the plates uses the same rows as the first: plate kRows falls in row
        // kRows, and plate kRows + 1 in row 1 again.
        const int row = (plate - 1) % kRows + 1;
        (*plateThumbs)[plate]->run(moveTo(0.2, {kRightWing, PlateThumbs::placeOf(row).y}));
    }
    // Waits a little longer than the 0.2 seconds the panel takes to leave.
    after(0.3, [this] { ViewCompleteParticle(); });
}

void Tamagoyaki_Recipe::ViewCompleteParticle() {
    particles("Hippo_Fullscreen_vosk.plist", {.at = kScreenCentre})->setDuration(2);
    audio::play("cheer.mp3");
    corners->offerNext();
}

}  // namespace zembrolia

// The child tries the rolls on plate after plate, until Done.

#include "app/celebration.h"
#include "recipes/maki/maki.h"

namespace zembrolia {
namespace {

using Places = Numbered<Vec2, Recipe2::kRolls>;

constexpr int kRimmedPlate = 1;
constexpr int kLongPlate = 6;
constexpr Places kRollsInSquare{{{{434, 322}, {602, 330}, {443, 184}, {609, 192}}}};
constexpr Places kRollsInRow{{{{261, 244}, {431, 241}, {588, 241}, {756, 242}}}};
constexpr Places plateToppingSpots{{{{442, 362}, {605, 372}, {446, 226}, {607, 226}}}};
constexpr Places rowToppingSpots{{{{268, 292}, {433, 287}, {592, 289}, {763, 288}}}};

// Plates 7 and 8 hold the rolls 13 higher than the other square layouts: roll 1 stands at y 335
// there instead of 322.
Vec2 placeOfRoll(int roll, int plate) {
    if (plate == kLongPlate) return kRollsInRow[roll];
    return kRollsInSquare[roll] + Vec2{0, plate == 7 || plate == 8 ? 13 : 0};
}

}  // namespace

void Recipe2::bringPlates() {
    audio::play("popup_open.mp3");
    pageDownButton->setPosition({900, 65});
    pageDownButton->setZ(sidePanel->z() + 1);
    // The gate opens when the panel has arrived; until then touches choose no plate.
    platePanel->arrive([this] { plateGate = PlateGate::Open; });
}

void Recipe2::touchPlatePanel(Vec2 touch) {
    if (coins->isPopupOpen()) return;
    platePanel->touchPageButtons(touch);

    const int plate = plateGate == PlateGate::Open ? plateThumbs->plateAt(touch) : 0;
    if (plate != 0 && coins->canAffordChoice()) {
        choosePlate(plate);
        // A locked plate leaves the gate at Serving, so no other can be chosen until the popup's
        // callback runs reopenPlateGate.
        if (plateThumbs->isLocked(plate)) return watchVideoPopup->open();
        servePlate(plate);
    }
    if (doneState == Done::Offered && doneButton->isVisible() && doneButton->contains(touch)) finishDish();
}

/// What any plate does, locked or not: the rolls leave the board.
void Recipe2::choosePlate(int plate) {
    // Has to be read before doneState changes below, or no choice would count as the first.
    const bool isFirstChoice = doneState == Done::NotOffered;
    whichDish = plate;
    doneState = Done::Offered;
    plateGate = PlateGate::Serving;
    platePanel->offerDone();
    audio::play("touch_obj.mp3");

    for (int i = 1; i <= kRolls; ++i) {
        rolls[i]->setZ(100);
        rolls[i]->setScale(0.8);
        toppingCopies[i]->setZ(101);
        // The first choice sets out the square here because a locked plate never gets to
        // servePlate, and the rolls would stay where the board was.
        if (!isFirstChoice) continue;
        rolls[i]->after(0.5, place(kRollsInSquare[i]));
        toppingCopies[i]->setPosition(plateToppingSpots[i]);
    }
    if (isFirstChoice) whiteFlash->run(flash(0.5));
    choppingBoard->after(0.6, scaleTo(0.1, 0));
    servingPlate->after(0.7, show());
}

void Recipe2::servePlate(int plate) {
    for (int i = 1; i <= kRolls; ++i) {
        toppingCopies[i]->after(0.7, place((plate == kLongPlate ? rowToppingSpots : plateToppingSpots)[i]));
        rolls[i]->after(plate == 2 ? 0.5 : 0.6, place(placeOfRoll(i, plate)));
        // Runs beside the placing above; the rolls swell to full size and settle back to the 0.8
        // that choosePlate gave them.
        rolls[i]->run(wait(0.7), backOut(scaleTo(0.3, 1)), backOut(scaleTo(0.3, 0.8)));
    }
    // The cover belongs to one plate, so the others must hide what an earlier choice may have left
    // visible.
    plateCover->after(0.7, plate == kRimmedPlate ? sequence(show(), pop()) : hide());
    servingPlate->run(wait(0.7), becomes(numbered("dish_use{}.png", plate)), pop());
    after(0.7, [this] {
        reopenPlateGate();
        appreciate_sound();
    });
    // Paid here and not in choosePlate, so opening the popup for a locked plate costs nothing.
    coins->payForChoice();
}

// Opens the gate from Serving alone. A delayed call that arrives after finishDish finds Finished
// and must not let plates be chosen again.
void Recipe2::reopenPlateGate() {
    if (plateGate == PlateGate::Serving) plateGate = PlateGate::Open;
}

void Recipe2::finishDish() {
    doneState = Done::Used;
    plateGate = PlateGate::Finished;
    doneButton->setVisible(false);
    doneButton->setPosition(kOffStage);
    audio::play("touch_obj.mp3");
    audio::play("popup_close1.mp3");
    platePanel->leave();
    corners->offerNext();
    after(0.9, [this] { fullscrnpartical(*this); });
}

}  // namespace zembrolia

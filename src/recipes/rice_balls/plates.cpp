// The first plate that the child may have is the one the balls are served on.

#include <utility>

#include "app/celebration.h"
#include "recipes/rice_balls/rice_balls.h"

namespace zembrolia {
namespace {

constexpr int kRimmedPlate = 1;
constexpr int kLeafPlate = 3;

}  // namespace

void Recipe3::bringPlates() {
    audio::play("popup_open.mp3");
    plateGate = PlateGate::Open;
    decorState = Decor::Choosing;
    pageDownButton->setPosition({900, 65});
    platePanel->arrive([this] { reopenPlateGate(); });
}

// Gets touches even before the panel is there, so plateGate and decorState decide whether they
// count. finishDish closes the gate before the thumbs are looked at, so the touch on Done can't
// pick a plate too.
void Recipe3::touchPlatePanel(Vec2 touch) {
    platePanel->touchPageButtons(touch);
    if (decorState == Decor::Choosing && doneButton->contains(touch)) finishDish();

    const int plate = plateGate == PlateGate::Open ? plateThumbs->plateAt(touch) : 0;
    if (plate == 0 || !coins->canAffordChoice()) return;
    choosePlate(plate);
    // A locked plate still clears the board, but nothing is served or paid here. The gate stays at
    // Serving until reopenPlateGate, which the popup was given as its callback.
    if (plateThumbs->isLocked(plate)) return watchVideoPopup->open();
    servePlate(plate);
}

/// What any plate does, locked or not: the balls leave the board.
void Recipe3::choosePlate(int plate) {
    whichDish = plate;
    plateGate = PlateGate::Serving;
    platePanel->offerDone();
    audio::play("touch_obj.mp3");
    // exchange returns the old value while setting the new one, so only the first plate brings a
    // flash.
    if (!std::exchange(plateChosenOnce, true)) whiteFlash->run(flash(0.7));

    runOnAll(ballShadows, sequence(wait(0.7), hide()));
    setBallsOnPlate(0.7);
    meatBoard->after(0.7, scaleTo(0.1, 0));
    servingPlate->after(0.7, show());
}

void Recipe3::servePlate(int plate) {
    meatBoard->setVisible(false);
    // The plate before may have been the rimmed one, the only one with this overlay.
    dismiss(plateOverlay);
    if (plate == kRimmedPlate) plateOverlay->after(1, show());
    setBallsOnPlate(0.5, {0, plate == kLeafPlate ? 8 : 0});
    servingPlate->run(wait(0.7), becomes(numbered("meantdish_{}.png", plate)), pop());
    after(0.7, appreciate_sound);
    coins->payForChoice();
}

void Recipe3::setBallsOnPlate(double delay, Vec2 lift) {
    static constexpr Places kRice{{{{407, 289}, {581, 287}, {407, 210}, {579, 198}}}};
    // Rice and meat have tables of their own because their offsets differ: on ball 1 the meat is
    // 19 higher, on ball 4 it is 12 higher and 8 to the right.
    static constexpr Places kMeat{{{{407, 308}, {592, 306}, {407, 227}, {587, 210}}}};
    for (int i = 1; i <= kBalls; ++i) {
        riceBalls[i]->after(delay, place(kRice[i] + lift));
        searOverlays[i]->after(delay, place(kMeat[i] + lift));
    }
}

void Recipe3::reopenPlateGate() {
    // A callback that comes late finds Finished here and can't open the gate again.
    if (plateGate == PlateGate::Serving) plateGate = PlateGate::Open;
}

void Recipe3::finishDish() {
    plateGate = PlateGate::Finished;
    decorState = Decor::Finished;
    audio::play("touch_obj.mp3");
    audio::play("popup_close1.mp3");
    platePanel->leave();
    corners->offerNext(0.3);
    after(0.9, [this] { fullscrnpartical(*this); });
}

}  // namespace zembrolia

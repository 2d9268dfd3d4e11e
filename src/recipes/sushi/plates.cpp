// The child tries the sushi on plate after plate, until Done.

#include "app/celebration.h"
#include "recipes/sushi/sushi.h"

namespace zembrolia {

void sushi::touchPlatePanel(Vec2 touch) {
    if (coins->isPopupOpen()) return;
    platePanel->touchPageButtons(touch);
    if (doneState == Done::Offered && doneButton->contains(touch)) return finishDish();

    // Zero stands for no plate. While one is being served the gate is not open, so a tap on
    // another counts as a miss.
    const int plate = plateGate == PlateGate::Open ? plateThumbs->plateAt(touch) : 0;
    if (plate == 0 || !coins->canAffordChoice()) return;
    choosePlate(plate);
    // A locked plate stops at the popup, so servePlate is not reached and nothing is paid here.
    if (plateThumbs->isLocked(plate)) return watchVideoPopup->open();
    servePlate(plate);
}

/// What any plate does, locked or not.
void sushi::choosePlate(int plate) {
    whichDish = plate;
    plateGate = PlateGate::Serving;
    audio::play("touch_obj.mp3");
    if (!hasTriedPlate) whiteFlash->run(flash(0.7));
    hasTriedPlate = true;
    servingPlate->after(0.7, show());
}

void sushi::servePlate(int plate) {
    doneState = Done::Offered;
    platePanel->offerDone();
    platePreview->after(0.7, scaleTo(0.1, 0));
    servingPlate->run(wait(0.7), becomes(numbered("decoration_{}_morvi.png", plate)), pop());
    after(0.7, [this] {
        reopenPlateGate();
        appreciate_sound();
    });
    coins->payForChoice();
}

// Done may be tapped within the 0.7 seconds that servePlate waits. The gate is Finished by then
// and has to stay so, which is why it reopens from Serving alone.
void sushi::reopenPlateGate() {
    if (plateGate == PlateGate::Serving) plateGate = PlateGate::Open;
}

void sushi::finishDish() {
    // touchPlatePanel wants Offered, so a second tap on Done does nothing.
    doneState = Done::Used;
    plateGate = PlateGate::Finished;
    audio::play("touch_obj.mp3");
    audio::play("popup_close1.mp3");
    platePanel->leave();
    corners->offerNext();
    after(0.9, [this] { fullscrnpartical(*this); });
}

}  // namespace zembrolia

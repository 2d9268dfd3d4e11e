// Ten nuts rain down, again and again, until each has been cracked with a tap.

#include "recipes/focaccia/focaccia.h"

namespace zembrolia {

// Runs the nut game: a tap on the bowl opens the layer, and taps on nuts crack them until nutsLeft
// reaches zero. The layer then closes after three seconds, and a white flash a second later covers
// the change from tray to vegetables.
void foccacio_cake::touchNuts(Vec2 touch) {
    for (int i = 1; i <= kNuts; ++i) {
        if (nutsState == Tap::Armed && fallingNuts[i]->isVisible() && fallingNuts[i]->contains(touch))
            crackNut(i, touch);
    }
    if (taps(nutBowlState, nutBowl, touch)) {
        nutBowl->setVisible(false);
        nutLayer->run(sound("popup_open.mp3"), arm(nutsState), scaleTo(0.2, 1));
    }
}

void foccacio_cake::crackNut(int number, Vec2 touch) {
    const auto flyApart = [touch](Node* half, double sideways) {
        half->setPosition(touch);
        half->setVisible(true);
        half->run(jumpTo(0.3, touch + Vec2{sideways, 50}, {.height = 8}), moveTo(0.5, touch + Vec2{sideways, -1000}));
    };
    hand->tapFeedback();
    // Nut 3 owns halves 5 and 6. They hop apart from the finger and then drop 1000 units below it.
    flyApart(nutHalves[2 * number - 1], -100);
    flyApart(nutHalves[2 * number], 100);
    fallingNuts[number]->setVisible(false);
    nutCounterLabel->setText(std::to_string(--nutsLeft));
    if (nutsLeft == 0) finishNuts();
}

void foccacio_cake::finishNuts() {
    nutsState = Tap::Tapped;
    burstAt(kScreenCentre, 2);
    nutLayer->run(wait(3), sound("popup_close.mp3"), scaleTo(0.2, 0));
    nutsOnDough->after(3, show());
    whiteFlash->run(wait(4), flashWith([this] { showTray(false); }), thenCome(Arrival::Tomato));
}

}  // namespace zembrolia

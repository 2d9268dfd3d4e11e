// The dough is carried to the tray, pressed flat and dimpled.

#include "recipes/focaccia/focaccia.h"

namespace zembrolia {
namespace {

// Takes the dough from the bowl to the tray, then through three presses and the poking of the
// holes. Each stage arms the state that the next one waits for, and the last hole calls in the nut
// bowl. Presses and holes share repeatCount, so it must be zero whenever either stage begins.
constexpr int kPresses = 3;

}  // namespace

void foccacio_cake::touchShaping(Vec2 touch) {
    hand->picksUp(trayState, flourInBowl, touch);
    if (taps(pressState, pressHand, touch)) pressDough();
    for (int i = 1; i <= kHoles; ++i) {
        if (holeState == Tap::Armed && holeMarks[i]->isVisible() && holeMarks[i]->contains(touch)) pokeHole(i);
    }
}

void foccacio_cake::dragDough(Vec2 touch) {
    constexpr Vec2 kOnTray{263, 335};
    // Continues only when the dough has reached the small target on the tray.
    if (!carries(trayState, flourInBowl, touch, {254, 346, 3, 3})) return;
    flourInBowl->setPosition(kOnTray);
    flourInBowl->run(together(jumpTo(0.5, kOnTray, {.height = 20}), pulse(0.25)));
    burstAt(kOnTray, 0.1);
    toolGo(Departure::FlourBowl);
}

void foccacio_cake::releaseDough() {
    if (trayState != Tool::Held) return;
    handoneway(Hint::DoughToTray);
    flyHome(trayState, flourInBowl, kMixedDough);
}

void foccacio_cake::pressDough() {
    ++repeatCount;
    audio::play("handpress.mp3");
    ovenTray->run(repeat(2, rotateTo(0.25, -1), rotateTo(0.25, 1), rotateTo(0, 0)));
    pressHand->run(rotateTo(0.5, 0), rotateTo(0.5, kHandRaised));
    // The name is built now, with the current count: the second press leads to Flour_plate_Ani2.
    flourInBowl->after(1, becomes(numbered("Flour_plate_Ani{}_foccacio_cake.png", repeatCount)));
    burstAt(flourInBowl->position(), 1);

    // Presses 1 and 2 arm the hand again after a second. The third sends it off and arms the
    // holes.
    if (repeatCount < kPresses) {
        run(wait(1), arm(pressState), [this] { handoneway(Hint::Press); });
        return;
    }
    pressHand->run(wait(1), moveTo(0.5, kHandAbove), arm(holeState), [this] {
        repeatCount = 0;
        setAllVisible(holeMarks, true);
        handoneway(Hint::Hole);
    });
}

void foccacio_cake::pokeHole(int number) {
    hand->tapFeedback();
    holeMarks[number]->setVisible(false);
    holes[number]->setVisible(true);
    burstAt(holes[number]->position());
    // Returns until the last hole, so what follows happens once.
    if (++repeatCount < kHoles) return;
    repeatCount = 0;
    holeState = Tap::Tapped;
    toolCome(Arrival::NutBowl);
}

/// The tray waits unseen while the vegetables are made.
void foccacio_cake::showTray(bool visible) {
    setAllVisible(std::array{ovenTray, flourInBowl, nutsOnDough}, visible);
    setAllVisible(holes, visible);
}

}  // namespace zembrolia

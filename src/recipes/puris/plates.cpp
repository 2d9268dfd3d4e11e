// The child tries the filled puris on plate after plate, until Done.

#include "recipes/common/step_burst.h"
#include "recipes/puris/puris.h"

namespace zembrolia {

void paniPuri::bringPlates() {
    sidePanel->run(wait(4.5), sound("tool_come.mp3"), glideTo({900, 368}));
    runOnAll(plateThumbs->firstPage(), sequence(wait(5.5), scaleTo(0.5, 1)));
    // The thumbs start to grow at 5.5 s and take 0.5 s, so touches are let in just as they reach
    // full size.
    pageDownButton->run(wait(6), show(), [this] {
        touchState = TouchState::Free;
        platePage = Page::First;
    });
}

// Runs for touches in earlier stages too. It does nothing there because the step is not
// AwaitPlate, platePage is still NoPanelYet and Done has not been offered.
void paniPuri::touchPlatePanel(Vec2 touch) {
    const int plate = awaits(Step::AwaitPlate) && !coins->isPopupOpen() ? plateThumbs->plateAt(touch) : 0;
    if (plate != 0 && coins->canAffordChoice()) {
        plateChoiceState = Done::Offered;
        if (plateThumbs->isLocked(plate)) return watchVideoPopup->open();
        servePlate(plate);
    }
    if (coins->isPopupOpen()) return;

    const auto hits = [touch](const Node* button) { return button->isVisible() && button->contains(touch); };
    // turnPage hides the tapped button at once but changes platePage 0.5 s later. One touch
    // therefore cannot turn forward and back, and a second tap during the turn finds neither
    // button ready.
    if (platePage == Page::First && hits(pageDownButton)) turnPage(Page::Second);
    if (platePage == Page::Second && hits(pageUpButton)) turnPage(Page::First);
    if (plateChoiceState == Done::Offered && doneButton->contains(touch)) finishDish();
}

void paniPuri::servePlate(int plate) {
    // Leaving AwaitPlate blocks another choice until reopenPlateGate restores it a second later.
    step = Step::Serving;
    touchState = TouchState::Busy;
    doneButton->setVisible(true);
    audio::play("tapbutton.mp3");

    // Hides the old plate before showing the new one, so choosing the same plate twice leaves it
    // visible and pops it again. Most plates have no top, hence the null checks.
    for (Sprite* part : {servingPlates[shownPlate], servingPlateTops[shownPlate]}) {
        if (part) part->setVisible(false);
    }
    whichDish = shownPlate = plate;
    for (Sprite* part : {servingPlates[plate], servingPlateTops[plate]}) {
        if (!part) continue;
        part->setVisible(true);
        part->run(pop());
    }
    dishSelectTimer.once(0.6);
    soundTimer->after(1, [this] { reopenPlateGate(); });
    coins->payForChoice();
}

void paniPuri::turnPage(Page page) {
    const bool toSecond = page == Page::Second;
    audio::play("tapbutton.mp3");
    pageDownButton->setVisible(!toSecond);
    pageUpButton->setVisible(toSecond);
    for (Sprite* thumb : toSecond ? plateThumbs->firstPage() : plateThumbs->secondPage()) thumb->setScale(0);
    runOnAll(toSecond ? plateThumbs->secondPage() : plateThumbs->firstPage(), scaleTo(0.5, 1));
    // Timed to the 0.5 s growth of the new thumbs. It hangs on soundTimer so that finishDish can
    // cancel it.
    soundTimer->after(0.5, [this, page] { platePage = page; });
}

void paniPuri::reopenPlateGate() {
    // The watch-video popup calls this as well as servePlate's timer; the test keeps a late call
    // from reopening a finished dish.
    if (step == Step::Serving) becomeFree(Step::AwaitPlate);
}

void paniPuri::finishDish() {
    // A page may still be turning, and its thumbs would grow back over the dish.
    for (Sprite* thumb : *plateThumbs) {
        thumb->stopActions();
        thumb->setScale(0);
    }
    // Drops a pending page change, which would overwrite Page::Closed below, and a pending
    // reopening of the plate choice.
    soundTimer->stopActions();

    step = Step::Finished;
    plateChoiceState = Done::Used;
    platePage = Page::Closed;
    audio::play("tapbutton.mp3");
    setAllVisible(std::array{pageUpButton, pageDownButton, sidePanel, doneButton}, false);
    after(0.5, [this] { ViewEndParticle(*this); });
    corners->offerNext();
}

}  // namespace zembrolia

// The child tries the rolls on plate after plate, until Done.

#include "recipes/common/step_burst.h"
#include "recipes/dolma/dolma.h"

namespace zembrolia {

void DolmaRecipe::bringPlates() {
    clearStove();
    // The mincer's button has lain under the squeezer, the stove and the roller all this time.
    hideAll({panKnob, panLeafLining, machineButtonPressed});
    setAllVisible(cookedDolmas, false);
    showAll({sidePanel, servingPlate});
    showPlatePage(true);
}

void DolmaRecipe::showPlatePage(bool isFirst) {
    setAllVisible(plateThumbs->firstPage(), isFirst);
    setAllVisible(plateThumbs->secondPage(), !isFirst);
    pageDownButton->setVisible(isFirst);
    pageUpButton->setVisible(!isFirst);
}

/// True if the touch is used up, by opening the video pop-up.
bool DolmaRecipe::touchPlatePanel(Vec2 touch) {
    if (coins->isPopupOpen()) return false;
    if (pageDownButton->isVisible() && pageDownButton->contains(touch)) showPlatePage(false);
    if (pageUpButton->isVisible() && pageUpButton->contains(touch)) showPlatePage(true);

    const int plate = plateThumbs->plateAt(touch);
    if (plate == 0 || !coins->canAffordChoice()) return false;
    whichDish = plate;
    if (plateThumbs->isLocked(plate)) {
        watchVideoPopup->open();
        return true;
    }
    servePlate(plate);
    return false;
}

void DolmaRecipe::servePlate(int plate) {
    doneButton->setVisible(true);
    praiseAfter(1);
    servingPlate->setImage(numbered("Dish_{}_Dolma.png", plate));
    particleTouch(servingPlate);
    servingPlate->run(backOut(scaleTo(0.3, 1)), backOut(scaleTo(0.3, 0.8)));
    coins->payForChoice();
    step = Step::Serving;
    after(0.7, [this] { step = Step::AwaitPlate; });
}

void DolmaRecipe::finishDish() {
    audio::play("tapbutton.mp3");
    hideAll({pageDownButton, pageUpButton, sidePanel, doneButton});
    for (Sprite* thumb : *plateThumbs) thumb->setScale(0);
    after(0.5, [this] { ViewEndParticle(*this); });
    corners->offerNext();
}

}  // namespace zembrolia

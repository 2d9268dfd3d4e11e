/*
 * Builds the scene of the level and passes touches on to the code of the current stage. `step`
 * says which stage that is: a touch that begins may turn an Await step into a Hold step, moves
 * then drag the thing held, and the end of the touch lets go of it if it is still held. Buttons
 * and popups are checked beside the steps.
 */
#include "recipes/rice_balls/rice_balls.h"

namespace zembrolia {

Recipe3::Recipe3() {
    openKitchen(*this, *this, "Recipe3ViewScreen");
    // Needed before buildMeats, which hangs its price tags on it.
    coins.emplace(*this, 105);
    buildMeats();
    buildChopping();
    buildRice();
    buildSlicesAndTorch();
    buildPlatePanel();
    buildGuides();
    corners.emplace(*this, CornerStyle{.nextImage = "Next_button_pani_puri.png", .z = 2005});
    watchVideoPopup.emplace(*this, *this, [this] { reopenPlateGate(); });
    listenToTouches(Claim::Swallowed);
    preloadSounds({"item_gone.mp3", "cutfood_1.mp3", "tool_comesin-1.mp3", "popup_close1.mp3", "popup_open.mp3",
                   "jumping.mp3", "QP_Full_Screen1.mp3", "jump_once.mp3", "spray.mp3", "star_animation.mp3",
                   "fire_spray.mp3"});

    after(1.5, [this] { toolIN(Arrival::Meats); });
    after(2.6, [this] { handoneway(Hint::MeatToBoard); });
}

void Recipe3::touchBegan(Vec2 touch) {
    if (corners->takeTouch(touch)) return;

    if (!coins->isPopupOpen()) {
        if (step == Step::AwaitMeat && meatDone != Done::Used) touchMeatIcons(touch);
        if (meatDone == Done::Offered && doneButton->contains(touch)) confirmMeat();
    }
    if (awaitsCut() && knife->contains(touch)) cutMeat();
    if ((step == Step::AwaitSpoon || step == Step::AwaitFullSpoon) && spoon->contains(touch)) takeSpoon();
    if (step == Step::AwaitSlice) touchSlices(touch);
    if (step == Step::AwaitTorch && torch->contains(touch)) takeTorch();
    if (!coins->isPopupOpen()) touchPlatePanel(touch);
    // Comes last, so a touch that closes the coin popup was still blocked above and picks nothing
    // behind it.
    coins->touchPopup(touch);
}

void Recipe3::touchMoved(Vec2 touch) {
    if (step == Step::HoldMeat) dragMeat(touch);
    if (holdsSpoon()) dragSpoon(touch);
    if (step == Step::HoldSlice) dragSlice(touch);
    if (step == Step::HoldTorch) dragTorch(touch);
}

void Recipe3::touchEnded(Vec2) {
    if (step == Step::HoldMeat) releaseMeat();
    if (holdsSpoon()) releaseSpoon();
    if (step == Step::HoldSlice) releaseSlice();
    if (step == Step::HoldTorch) releaseTorch();
}

}  // namespace zembrolia

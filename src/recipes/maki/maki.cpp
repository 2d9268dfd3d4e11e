/*
 * Builds the scene and hands each touch to the step that is waiting for it. The constructor opens
 * the kitchen, makes the nodes and then starts the nori box on its way in. From then on touchBegan
 * picks things up or taps them, touchMoved drags and touchEnded lets go, each of them judging by
 * step, so a handler takes effect by changing step.
 */
#include "recipes/maki/maki.h"

namespace zembrolia {

Recipe2::Recipe2() {
    openKitchen(*this, *this, "Recipe2ViewScreen");
    // Must come before buildToppings, which adds price tags through coins.
    coins.emplace(*this, 105);
    buildCookingNodes();
    buildToppings();
    buildPanelAndPlates();
    buildGuides();
    corners.emplace(*this);
    watchVideoPopup.emplace(*this, *this, [this] { reopenPlateGate(); });
    listenToTouches(Claim::Swallowed);
    preloadSounds({"chak.mp3", "scissorsnew.mp3", "popup_close1.mp3", "popup_open.mp3", "jumping.mp3", "cutfood_1.mp3",
                   "item_gone.mp3", "QP_Full_Screen1.mp3", "touch_obj.mp3", "whoosh.mp3", "tool_comesin-1.mp3",
                   "tapbutton.mp3"});

    after(3, [this] { handoneway(Hint::SheetToBoard); });
    toolIN(Arrival::NoriBox);
}

void Recipe2::touchBegan(Vec2 touch) {
    // A touch on a corner button ends here and never reaches the cooking.
    if (corners->takeTouch(touch)) return;

    if (step == Step::AwaitLid && noriBoxLid->contains(touch)) openBox();
    // The third cut leaves cutCount at 4, which shuts the scissors out for good.
    if (step == Step::AwaitScissors && cutCount <= 3 && scissors->contains(touch)) takeScissors();
    if ((step == Step::AwaitSpoon || step == Step::AwaitFullSpoon) && riceSpoon->contains(touch)) takeSpoon();
    if (step == Step::AwaitRollingSheet && rollingSheet->contains(touch)) startRoll();
    if (awaitsRollTap() && rolls[rollIndex]->contains(touch)) tightenRoll();

    if (toppingDoneState != Done::Used) {
        touchToppingPanel(touch);
    } else {
        touchPlatePanel(touch);
    }
    coins->touchPopup(touch);
}

void Recipe2::touchMoved(Vec2 touch) {
    if (step == Step::HoldSheet) dragSheet(touch);
    if (holdsScissors()) dragScissors(touch);
    if (holdsSpoon()) dragSpoon(touch);
    if (decorState == Decor::Dragging) dragTopping(touch);
}

void Recipe2::touchEnded(Vec2) {
    if (step == Step::HoldSheet) releaseSheet();
    if (holdsScissors()) releaseScissors();
    if (holdsSpoon()) releaseSpoon();
    if (decorState == Decor::Dragging) releaseTopping();
}

}  // namespace zembrolia

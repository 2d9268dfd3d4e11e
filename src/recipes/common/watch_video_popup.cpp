/*
 * Shows a panel with a watch button and a cancel button, and starts a rewarded ad if the first is
 * pressed. The popup is built once and parked off the stage; opening moves it to the origin, and
 * closing shrinks it to nothing. Both buttons share one handler, which tells them apart by tag.
 */
#include "recipes/common/watch_video_popup.h"

#include "app/state.h"
#include "recipes/common/motions.h"

namespace zembrolia {

WatchVideoPopup::WatchVideoPopup(Node& layer, QuenvoRewardListener& listener, std::function<void()> onClose)
    : listener_(listener),
      onClose_(std::move(onClose)),
      popup_(layer.layer({.at = kOffStage, .z = 1000})),
      popupShade_(popup_->button("Black-Screen.png", {.at = kScreenCentre})),
      popupPanel_(popup_->sprite("Watch-ad_Pop-up.png", {.at = kScreenCentre})) {
    popupShade_->setPressZoom(0);
    popupShade_->setSwallowsTouches(false);
    addButton("Watch_AD_Button.png", {512, 235}, kWatch)->run(forever(scaleTo(0.5, 0.9), scaleTo(0.5, 1)));
    addButton("Cancel.png", {696, 546}, kCancel);
}

Button* WatchVideoPopup::addButton(const std::string& image, Vec2 place, Tag tag) {
    Button* button = popup_->button(image, {.at = place});
    button->setTag(tag);
    // The handler keeps this object's address, so the popup must stay where it was built for as
    // long as its buttons live.
    button->setHandler([this](Button& sender, TouchPhase phase) { OnButtonClickVideoAd(sender, phase); });
    return button;
}

void WatchVideoPopup::open() {
    // It may still be closing, which would end by carrying it off the screen.
    popup_->stopActions();
    popupShade_->run(fadeTo(0.2, 255));
    popup_->run(wait(0.2), place({0, 0}), together(backOut(scaleTo(0.5, 1)), jumpBy(0.3, {0, 0}, {.height = 100})));
}

void WatchVideoPopup::OnButtonClickVideoAd(const Button& sender, TouchPhase phase) {
    // The panel's only action is this second of deafness, against a double tap.
    if (phase != TouchPhase::Ended || popupPanel_->isRunningActions()) return;
    popupPanel_->run(wait(1));

    // `onClose_` is called unchecked, so it must hold something callable; the default is an empty
    // function.
    onClose_();
    audio::play("button_touch123k.mp3");
    popup_->run(scaleTo(0.3, 0), place(sender.tag() == kWatch ? Vec2{0, 0} : kOffStage));
    if (sender.tag() == kWatch) {
        // The listener is set before the ad is requested, so that it is in place when the ad
        // reports back.
        Quenvo::setQuenvoRewardListener(&listener_);
        Quenvo::showRewardAds();
    }
}

}  // namespace zembrolia

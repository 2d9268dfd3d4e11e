#pragma once

#include "app/bridges/quenvo.h"
#include "platform/platform.h"

namespace zembrolia {

/// Offers a rewarded video for a locked plate. Its shade lets touches through to the dish.
class WatchVideoPopup {
public:
    /// `onClose` runs when either button is accepted; `listener` hears how the video went.
    WatchVideoPopup(
        Node& layer, QuenvoRewardListener& listener, std::function<void()> onClose = [] {});

    void open();

private:
    enum Tag { kWatch = 1, kCancel = 2 };

    Button* addButton(const std::string& image, Vec2 place, Tag tag);
    void OnButtonClickVideoAd(const Button& sender, TouchPhase phase);

    QuenvoRewardListener& listener_;
    std::function<void()> onClose_;
    Layer* popup_;
    Button* popupShade_;
    Sprite* popupPanel_;
};

}  // namespace zembrolia

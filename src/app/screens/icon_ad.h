#pragma once

#include "platform/sprite.h"

namespace zembrolia {

/// Where a menu has room for the icon ad.
struct IconAdSpot {
    Placement parked;     ///< The placeholder, while there is no ad.
    Vec2 shown;           ///< The placeholder under an ad.
    bool stored = false;  ///< Whether the ad's place is kept in `StoreiconadX` and `StoreiconadY`.
};

/// Adds the placeholder to the menu and returns it. If the SDK has an icon ad, it is shown on top.
Sprite* placeIconAd(Node& menu, const IconAdSpot& spot);

}  // namespace zembrolia

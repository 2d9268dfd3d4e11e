/*
 * Adds the placeholder at its parked place, and moves it to the shown place, with the ad 10
 * higher, if an ad is loaded.
 */
#include "app/screens/icon_ad.h"

#include "app/bridges/quenvo.h"
#include "app/state.h"

namespace zembrolia {

Sprite* placeIconAd(Node& menu, const IconAdSpot& spot) {
    Sprite* placeholder = menu.sprite("PlayArea_adicon_New_dunsa.png", spot.parked);
    if (!Quenvo::isIconADLoaded()) {
        Quenvo::hideIconAd();
        return placeholder;
    }
    placeholder->setPosition(spot.shown);
    const Vec2 ad = spot.shown + Vec2{0, 10};
    Quenvo::showIconAd(ad.x, ad.y, 100, 100);
    // A spot shown at {372, 101} stores 372 and 111.
    if (spot.stored) {
        StoreiconadX = static_cast<int>(ad.x);
        StoreiconadY = static_cast<int>(ad.y);
    }
    return placeholder;
}

}  // namespace zembrolia

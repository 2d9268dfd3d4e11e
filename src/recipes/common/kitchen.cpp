/*
 * Holds the steps dishes share on opening and on earning a reward. openKitchen registers the
 * reward listener, and grantReward removes it once the coins and plates are given, so it must be
 * set again before another reward can be heard.
 */
#include "recipes/common/kitchen.h"

#include "app/game_app.h"

namespace zembrolia {

void openKitchen(Node& layer, QuenvoRewardListener& listener, std::string_view screenName) {
    host::reportScreen(screenName);
    Quenvo::setQuenvoRewardListener(&listener);
    keepFittingBanner(layer);
    Quenvo::hideIconAd();
    Quenvo::hideRectangleBanner();
}

void grantReward(CoinDisplay& coins, PlateThumbs& plates) {
    coins.addReward();
    plates.unlockAll();
    Quenvo::removeQuenvoRewardListener();
}

void preloadSounds(std::initializer_list<const char*> files) {
    for (const char* file : files) audio::preload(file);
}

}  // namespace zembrolia

/*
 * Carries calls both ways between the game and the ad SDK's Java class. Outward, requests and
 * questions are sent by method name and JNI signature, and answers come back as text. Inward, news
 * of rewarded videos is queued for the game thread and handed to the one current listener, a
 * shared pointer that this code does not own.
 */
#include "app/bridges/quenvo.h"

#include <sstream>

#include "app/bridges/java_side.h"
#include "app/state.h"
#include "platform/director.h"

namespace zembrolia {
namespace {

void tell(const char* method) {
    host::call({kAdBridgeClass, method, "()V"});
}

std::string askText(const char* method) {
    return ask({kAdBridgeClass, method, "()Ljava/lang/String;"}, std::string());
}

bool isReady(const char* method) {
    // Only the exact text YES counts, so the empty fallback for an absent method means not ready.
    return askText(method) == "YES";
}

}  // namespace

QuenvoRewardListener::~QuenvoRewardListener() {
    // The check keeps an old listener, destroyed late, from removing a newer one that has taken
    // its place.
    if (quenvoRewardListener == this) Quenvo::removeQuenvoRewardListener();
}

bool Quenvo::isIconADLoaded() {
    return isReady("isIconLoaded");
}

bool Quenvo::isInterstitalADLoaded() {
    return isReady("isLoadinterstitialAd");
}

bool Quenvo::isOverlayADLoaded() {
    return isReady("isAlertLoaded");
}

void Quenvo::ShowOverlayAD() {
    tell("ShowAlertAD");
}

void Quenvo::showMoreApps() {
    tell("moreApps");
}

void Quenvo::showRewardAds() {
    tell("RewardVideoAD");
}

void Quenvo::showAppOpenAD() {
    tell("AppOpenAD");
}

void Quenvo::showInterstitialAds() {
    tell("interstitialAd");
}

void Quenvo::showBannerAdsTop() {
    tell("bannerAdTop");
}

void Quenvo::showBannerAdsBottom() {
    tell("bannerAdBottom");
}

void Quenvo::hideBannerAds() {
    tell("hideBanner");
}

int Quenvo::getBannerHeight() {
    // An empty answer leaves this 0 in place.
    int height = 0;
    std::istringstream(askText("bannerHeight")) >> height;
    return height;
}

void Quenvo::showRectangleBanner(rectangleBannerPostion position) {
    host::call({kAdBridgeClass, "showRectangleBanner", "(I)V"}, {static_cast<int>(position)});
}

void Quenvo::hideRectangleBanner() {
    tell("rectangleBannerHide");
}

void Quenvo::showIconAd(double x, double y, double width, double height) {
    // The SDK counts whole pixels from the window's top-left corner.
    const Size window = director().window().sizeInPixels();
    const auto across = [&](double units) { return units * window.width / kDesignSize.width; };
    const auto up = [&](double units) { return units * window.height / kDesignSize.height; };
    // In a window twice the design size, an icon centred on (100, 100) and 40 wide and high gets
    // its left edge at 160 pixels and its top 240 above the window's bottom.
    host::call({kAdBridgeClass, "showIconAd", "(IIII)V"},
               {static_cast<int>(across(x - width / 2)), static_cast<int>(window.height - up(y + height / 2)),
                static_cast<int>(across(width)), static_cast<int>(up(height))});
}

void Quenvo::hideIconAd() {
    // Hides by giving the icon no size, so no separate SDK method is called.
    showIconAd(0, 0, 0, 0);
}

void Quenvo::setQuenvoRewardListener(QuenvoRewardListener* listener) {
    quenvoRewardListener = listener;
}

void Quenvo::removeQuenvoRewardListener() {
    quenvoRewardListener = nullptr;
}

void Quenvo::rewardAdLoaded() {
    // The listener is looked up when the queued call runs, not when the news arrives, as it may
    // have gone in between. LockManage is set even if nobody listens.
    runOnGameThread([] {
        LockManage = true;
        if (quenvoRewardListener) quenvoRewardListener->onRewardAdLoaded();
    });
}

void Quenvo::rewardAdFailedToLoad() {
    runOnGameThread([] {
        if (quenvoRewardListener) quenvoRewardListener->onRewardAdFailedToLoad();
    });
}

void Quenvo::userEarnedReward() {
    runOnGameThread([] {
        if (quenvoRewardListener) quenvoRewardListener->onUserEarnedReward();
    });
}

}  // namespace zembrolia

#pragma once

namespace zembrolia {

/// Hears about rewarded videos, on the game thread, while it is the current listener.
class QuenvoRewardListener {
public:
    /// A listener that goes while it is current leaves no listener behind.
    virtual ~QuenvoRewardListener();

    virtual void onRewardAdLoaded() = 0;
    virtual void onRewardAdFailedToLoad() = 0;
    virtual void onUserEarnedReward() = 0;
};

/// The bridge to the ad SDK. What the SDK does not offer is skipped, is not ready, or has no height.
class Quenvo {
public:
    /// What a code means is up to the SDK.
    enum rectangleBannerPostion { kMenuBannerPosition = 4 };

    Quenvo() = delete;

    static bool isIconADLoaded();
    static bool isInterstitalADLoaded();
    static bool isOverlayADLoaded();

    static void ShowOverlayAD();
    static void showMoreApps();
    static void showRewardAds();
    static void showAppOpenAD();
    static void showInterstitialAds();

    static void showBannerAdsTop();
    static void showBannerAdsBottom();
    static void hideBannerAds();
    /// In window pixels.
    static int getBannerHeight();
    static void showRectangleBanner(rectangleBannerPostion position);
    static void hideRectangleBanner();

    /// (x, y) is the icon's centre; all four are in design units.
    static void showIconAd(double x, double y, double width, double height);
    static void hideIconAd();

    static void setQuenvoRewardListener(QuenvoRewardListener* listener);
    static void removeQuenvoRewardListener();

    // The SDK's news of a rewarded video. Any thread may bring it: it reaches whoever is the
    // listener at the start of the next frame.
    static void rewardAdLoaded();
    static void rewardAdFailedToLoad();
    static void userEarnedReward();
};

}  // namespace zembrolia

/*
 * Lets Java drive the native bridge: it reads the window size, registers a reward listener and
 * calls AdSponsor, Quenvo and host functions in one sweep. Results travel back either as return
 * values or as event texts through AdSponsor::setFirebaseEvent. listenForRewards has to run before
 * reward events can reach echo, whose load texts then carry LockManage as it stands at that
 * moment.
 */
#include <fmt/format.h>

#include "app/bridges/ad_sponsor.h"
#include "app/bridges/quenvo.h"
#include "app/state.h"
#include "platform/jni/java_strings.h"
#include "platform/services.h"

namespace zembrolia {
namespace {

/// Tells the host what it hears, so that the host can see on which thread that was.
class Echo : public QuenvoRewardListener {
    void onRewardAdLoaded() override { AdSponsor::setFirebaseEvent(fmt::format("loaded, locks {}", LockManage)); }
    void onRewardAdFailedToLoad() override { AdSponsor::setFirebaseEvent(fmt::format("failed, locks {}", LockManage)); }
    void onUserEarnedReward() override { AdSponsor::setFirebaseEvent("earned"); }
} echo;

}  // namespace

extern "C" {

JNIEXPORT void JNICALL Java_com_zembrolia_Probe_listenForRewards(JNIEnv*, jclass) {
    // Quenvo gets the address of an object with static storage, so the pointer stays valid after
    // this call returns.
    Quenvo::setQuenvoRewardListener(&echo);
}

JNIEXPORT jint JNICALL Java_com_zembrolia_Probe_windowWidth(JNIEnv*, jclass) {
    return static_cast<jint>(ResolutionSize.width);
}

JNIEXPORT jint JNICALL Java_com_zembrolia_Probe_windowHeight(JNIEnv*, jclass) {
    return static_cast<jint>(ResolutionSize.height);
}

JNIEXPORT jstring JNICALL Java_com_zembrolia_Probe_callEverything(JNIEnv* env, jclass) {
    // The braces form one list because these functions share a signature; one that takes arguments
    // has to be called separately, as below.
    for (auto operation :
         {AdSponsor::shareGame, AdSponsor::RateGame, AdSponsor::AppOpenMethod, AdSponsor::showVideoSponsorAds,
          AdSponsor::showSponsorAds, Quenvo::ShowOverlayAD, Quenvo::showMoreApps, Quenvo::showRewardAds,
          Quenvo::showAppOpenAD, Quenvo::showBannerAdsTop, Quenvo::showBannerAdsBottom, Quenvo::hideBannerAds,
          Quenvo::showInterstitialAds, Quenvo::hideRectangleBanner, Quenvo::hideIconAd}) {
        operation();
    }
    // The emoji lies beyond U+FFFF: four bytes in UTF-8, but a surrogate pair in a Java string.
    AdSponsor::setFirebaseEvent("sushi \U0001F363");
    Quenvo::showRectangleBanner(Quenvo::kMenuBannerPosition);
    Quenvo::showIconAd(512, 384, 512, 192);
    host::reportScreen("Kitchen");

    const std::string levelText = AdSponsor::Show_Level_No(7);
    const bool icon = Quenvo::isIconADLoaded();
    const bool interstitial = Quenvo::isInterstitalADLoaded();
    const bool overlay = Quenvo::isOverlayADLoaded();
    const int height = Quenvo::getBannerHeight();
    return jni::toJava(*env, fmt::format("[{}] {} {} {} {}", levelText, icon, interstitial, overlay, height));
}

}  // extern "C"

}  // namespace zembrolia

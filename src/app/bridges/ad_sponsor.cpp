/*
 * Passes requests from the game to the Java host activity, each as a method name with its JNI
 * signature. Those without arguments share one helper, and only the level text brings an answer
 * back.
 */
#include "app/bridges/ad_sponsor.h"

#include "app/bridges/java_side.h"

namespace zembrolia {
namespace {

void tell(const char* method) {
    host::call({kHostActivityClass, method, "()V"});
}

}  // namespace

void AdSponsor::shareGame() {
    tell("shareLink");
}

void AdSponsor::RateGame() {
    tell("Review_Popup");
}

void AdSponsor::AppOpenMethod() {
    tell("AppOpenMethod");
}

void AdSponsor::setFirebaseEvent(const std::string& name) {
    // The signature must agree with the arguments: one Java string in, nothing back.
    host::call({kHostActivityClass, "firebaseEvent", "(Ljava/lang/String;)V"}, {name});
}

void AdSponsor::showVideoSponsorAds() {
    tell("showVideoSponsorAdsMethod");
}

void AdSponsor::showSponsorAds() {
    tell("showSponsorAdsMethod");
}

std::string AdSponsor::Show_Level_No(int level) {
    return ask({kHostActivityClass, "Show_Level_call", "(I)Ljava/lang/String;"}, std::string(), {level});
}

}  // namespace zembrolia

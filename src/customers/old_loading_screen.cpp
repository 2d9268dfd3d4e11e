/*
 * Runs a progress bar that measures time, not work: a timer calls `prgFill` ten times a second,
 * each call adds one percent, and at 100 `levelStart1` moves `whichFood` on and switches the
 * level. The bar itself holds the count, which `prgFill` reads back each time. On the way a rating
 * prompt may be asked for once, and the two buttons stay open to touches.
 */
#include "customers/old_loading_screen.h"

#include "app/bridges/ad_sponsor.h"
#include "app/bridges/quenvo.h"
#include "app/level_switch.h"

namespace zembrolia {
namespace {

/// The icon ad is shown only if the banner is at least this high.
constexpr int kLeastBannerHeight = 21;

}  // namespace

loadingScreen::loadingScreen() {
    Quenvo::hideBannerAds();
    Quenvo::hideRectangleBanner();
    Quenvo::showInterstitialAds();

    videoButton = sprite("YoutubeButton.png", {.at = {105, 391}, .z = 12, .scale = 0.5});
    videoButton->run(forever(scaleTo(0.5, 0.6), scaleTo(0.5, 0.5)));
    sprite("Loading_Screen_Bg_zembrolia.png", {.at = kScreenCentre});
    moreGamesButton = sprite("More_Game_pani_puri.png", {.at = {960, 60}});
    addIconAd();
    sprite("Progress-bar_zembrolia.png", {.at = {512, 200}});
    bar = progressBar("Progress_bar_top_zembrolia.png", {.at = {512, 200}});
    Sprite* loadingTitle = sprite("Loading_zembrolia.png", {.at = {512, 115}});
    const TextStyle lettering{.font = "arial.ttf",
                              .size = 30,
                              .color = {255, 0, 0},
                              .bold = true,
                              .italic = true,
                              .shadow = TextShadow{kBlack, {2, -2}},
                              .outline = TextOutline{kWhite, 5}};
    percentLabel = label("0", lettering, {.at = {800, 205}});
    loadingTitle->run(forever(animate(
        {"Loading_zembrolia.png", "Loading_1_zembrolia.png", "Loading_2_zembrolia.png", "Loading_3_zembrolia.png"},
        0.25)));

    // `prgFill` writes to `bar` and `percentLabel`, so the ticks start once both exist.
    barTimer.every(0.1);
    listenToTouches(Claim::Shared);
}

void loadingScreen::addIconAd() {
    if (!Quenvo::isIconADLoaded() || Quenvo::getBannerHeight() < kLeastBannerHeight) return Quenvo::hideIconAd();

    sprite("Ad_Icon.png", {.at = {100, 120}, .z = 10});
    StoreiconadX = 100;
    StoreiconadY = 131;
    Quenvo::showIconAd(StoreiconadX, StoreiconadY, 100, 100);
}

void loadingScreen::prgFill() {
    const int percent = static_cast<int>(bar->percent()) + 1;
    bar->setPercent(static_cast<float>(percent));
    // The test on the percentage holds from 51 to the end, so `ratePrompted` keeps the later ticks
    // from asking again.
    if (percent > 50 && RateUsManage && !ratePrompted) {
        ratePrompted = true;
        AdSponsor::RateGame();
    }
    if (percent >= 100) {
        // A timer left running could go past 100 and schedule `levelStart1` a second time.
        barTimer.cancel();
        after(0.01, levelStart1);
    }
    percentLabel->setText(std::to_string(percent));
}

void loadingScreen::levelStart1() {
    // Level 8 is followed by 9, and 9 by 1; the 0 of a fresh process also leads to 1.
    whichFood = whichFood < MaxLevel ? whichFood + 1 : 1;
    Quenvo::hideRectangleBanner();
    Quenvo::showBannerAdsTop();
    Quenvo::hideIconAd();
    switchToLevel();
}

void loadingScreen::touchBegan(Vec2 point) {
    if (videoButton->contains(point)) {
        audio::play("button_tap_new.mp3");
        AdSponsor::showVideoSponsorAds();
    } else if (moreGamesButton->contains(point)) {
        audio::play("toolPickUp.mp3");
        Quenvo::showMoreApps();
    }
}

}  // namespace zembrolia

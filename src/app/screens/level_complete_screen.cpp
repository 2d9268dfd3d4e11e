/*
 * Runs the pause between two dishes, which ends in one of two ways. Left alone, the bar starts
 * after 0.7 seconds, gains 1 percent each tenth of a second, and half a second after it is found
 * full Open_Level() moves on to the next level. A tap in the level list opens the chosen level
 * instead, and the list does its own counting and scene change.
 */
#include "app/screens/level_complete_screen.h"

#include "app/bridges/ad_sponsor.h"
#include "app/bridges/quenvo.h"
#include "app/level_switch.h"
#include "app/play_counts.h"
#include "app/screens/icon_ad.h"
#include "app/screens/level_list.h"

namespace zembrolia {
namespace {

// The slots run from 2688 down to 2688 - 8 * 302 = 272. With the list 85 percent scrolled the
// thumb would be at 559 - 348.5 = 210.5, below the low stop of 214, so it is held at 213.
constexpr LevelListStyle kList{
    .view = {.at = {845, 334}},
    .viewSize = {257, 768},
    .contentHeight = 2848,
    .slots = columnOfSlots(2688, 302),
    .order = LevelListStyle::Order::LeastPlayedFirst,
    .bar = {.trackImage = "PlayArea_Scroll_New_dunsa.png",
            .trackAt = {989, 384},
            .thumbImage = "PlayArea_Btn_New_dunsa.png",
            .thumbAt = {990, 559.133728},
            .yAtTop = 559,
            .dropPerPercent = 4.1,
            .lowStop = 214,
            .highStop = 559},
    .badge = {.at = {80, 265}},
    .start = LevelListStyle::Start::CountThenAds,
};
constexpr IconAdSpot kIconAd{.parked = {.at = {10691, 10080}, .z = 10}, .shown = {625, 480}};

}  // namespace

LoadingScreen_Complete_New::LoadingScreen_Complete_New() {
    host::reportScreen("LoadingScreen");
    Quenvo::showRectangleBanner(Quenvo::kMenuBannerPosition);
    Quenvo::hideIconAd();
    Quenvo::hideBannerAds();
    Quenvo::showInterstitialAds();
    Quenvo::removeQuenvoRewardListener();

    sprite("Level_Screen_bg.png", {.at = kScreenCentre});
    moreGamesButton = sprite("Exit_More_Games_New_dunsa.png", {.at = {530, 70}});
    // Has to follow the hideIconAd() above, which would otherwise take away the ad just shown.
    Sprite* iconAdPlaceholder = placeIconAd(*this, kIconAd);
    videoButton = sprite("Youtube_Btn.png", {.at = {650, 65}, .z = 12});
    addBar();
    addCaption();
    add<LevelList>({}, kList);

    pulse.start({moreGamesButton, videoButton}, iconAdPlaceholder);
    listenToTouches(Claim::Swallowed);
    after(0.7, [this] { progressbar_fill_start(); });
}

void LoadingScreen_Complete_New::addBar() {
    Sprite* barBack = sprite("Loading_BAck_New_dunsa.png", {.at = {-500, 150}, .scale = 0.6});
    barBack->after(0.5, elasticInOut(moveTo(0.2, {547, 150})));
    const auto [width, height] = barBack->size();
    // As a child of its back, the bar is placed in the back's own coordinates, and shares its
    // scale and its slide into the screen.
    loadingBar = barBack->progressBar("Loading_Front_New_dunsa.png", {.at = {width / 2, height / 2}});
}

void LoadingScreen_Complete_New::addCaption() {
    const TextStyle lettering{.font = "arial.ttf",
                              .size = 30,
                              .color = kBlack,
                              .bold = true,
                              .italic = true,
                              .shadow = TextShadow{kWhite, {2, -2}},
                              .outline = TextOutline{kWhite, 2}};
    loadingLabel = label("0   ", lettering, {.at = {612, 215}, .hidden = true});

    // The three frames lie on one another, and each adds a dot to the word.
    int number = 0;
    for (Sprite*& frame : loadingFrames) {
        frame = sprite(numbered("Loading_{}_New_dunsa.png", ++number), {.at = {492, 215}, .scale = 0.9});
    }
    loadingFrames[2]->setVisible(false);
    // The first two frames stay visible, so just the third dot blinks: half a second off, one
    // second on.
    loadingFrames[2]->run(forever(wait(0.5), show(), wait(1), hide()));
}

void LoadingScreen_Complete_New::progressbar_fill_start() {
    loadingLabel->setVisible(true);
    barTimer.every(0.1);
}

void LoadingScreen_Complete_New::progress_done() {
    const float percent = loadingBar->percent();
    // First true at 51 percent. `RateUsManage` is set by the loading screen when an earlier run
    // has left its mark in the settings, and `ratingAsked` stops the later ticks from asking
    // again.
    if (percent > 50 && RateUsManage && !ratingAsked) {
        ratingAsked = true;
        AdSponsor::RateGame();
    }
    // The tick that finds 99 sets 100 and returns, so the steps below wait for the next tick and
    // the full bar is seen.
    if (percent < 100) {
        loadingBar->setPercent(percent + 1);
        loadingLabel->setText(numbered("  {:3}%", static_cast<int>(loadingBar->percent())));
        return;
    }

    for (Sprite* frame : loadingFrames) {
        frame->stopActions();
        frame->setVisible(false);
    }
    // Another tick would come through here again and schedule a second Open_Level(), which would
    // skip a level.
    barTimer.cancel();
    if (whichFood != 0) Quenvo::hideRectangleBanner();
    after(0.5, Open_Level);
}

void LoadingScreen_Complete_New::Open_Level() {
    Quenvo::hideIconAd();
    Quenvo::showBannerAdsTop();
    // Level 3 is followed by 4, and the last level by 1. This comes first because both the count
    // and the switch below use the new number.
    whichFood = whichFood < MaxLevel ? whichFood + 1 : 1;
    countLevelStart(whichFood);
    switchToLevel();
}

void LoadingScreen_Complete_New::touchBegan(Vec2 point) {
    if (videoButton->contains(point)) {
        audio::play("button_tap.mp3");
        AdSponsor::showVideoSponsorAds();
    } else if (moreGamesButton->contains(point)) {
        audio::play("button_tap.mp3");
        Quenvo::showMoreApps();
        moreGamesButton->run(scaleTo(0.1, 0.9), scaleTo(0.1, 1));
    }
}

}  // namespace zembrolia

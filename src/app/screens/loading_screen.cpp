/*
 * Plays the opening animation, fills the bar and then leaves for the screen that suits the way the
 * app was opened. Two timers work together: one moves the bar, the other asks each second for an
 * interstitial and speeds up the first when there is one. The choice at the end rests on
 * `UnistallSelect`, which GameApp::launch() fills before it creates this screen.
 */
#include "app/screens/loading_screen.h"

#include "app/bridges/ad_sponsor.h"
#include "app/bridges/quenvo.h"
#include "app/game_app.h"
#include "app/screens/main_menu.h"
#include "app/screens/quick_pick.h"
#include "app/state.h"

namespace zembrolia {
namespace {

constexpr Vec2 kBarAt{512, 265.200256};
constexpr const char* kSeenBeforeKey = "FirstTimeRateUs";

/// The host's answers to "isOpenFromList", beside an ordinary launch, that lead somewhere.
constexpr int kOpenedForQuickPick = 2;
constexpr int kOpenedForMoreApps = 3;
constexpr int kOpenedForOverlayAd = 4;

void openMainMenu() {
    director().replace(mainScreen::createScene());
}

}  // namespace

Loading_Screen::Loading_Screen() {
    keepFittingBanner(*this);
    setTag(800);

    background = sprite("Loding_Screen_Landscape_Bgk.png", {.at = kScreenCentre});
    Sprite* title = sprite("Loding_Screen_Titlek.png", {.at = {493.070435, 480.000366}});
    // The title narrows to nothing and widens again, like a card being turned. The bar begins
    // after 1 + 3 * 0.5 = 2.5 seconds.
    title->run(wait(1), scaleTo(0.5, 1), scaleTo(0.5, {0, 1}), scaleTo(0.5, 1), [this] { progressbar_fill_start(); });
    Sprite* barBack = sprite("Loding_Screen_Progress_2k.png", {.at = {-512, kBarAt.y}});
    barBack->run(backInOut(moveTo(0.5, kBarAt)));
    loadingBar = progressBar("Loding_Screen_Progress_1k.png", {.at = kBarAt});
    // Scale 0 keeps the label out of sight until the first tick sets it to 1.
    loadingLabel = label("0", {.font = "fonts/arial.ttf", .size = 40}, {.at = {508.394379, 198.000244}, .scale = 0});
    hiddenPlayButton = sprite("Button_zembrolia.png", {.at = {512, -200}});
    hiddenMoreButton = sprite("More_Game_pani_puri.png", {.at = {1250, 111}, .scale = 1.2});

    listenToTouches(Claim::Shared);
}

void Loading_Screen::progressbar_fill_start() {
    barTimer.every(0.6);
    adPollTimer.every(1);
}

void Loading_Screen::AdLoad() {
    if (!Quenvo::isInterstitalADLoaded()) return;
    adPollTimer.cancel();
    // At 0.6 seconds a tick the whole bar takes a minute, at 0.05 it takes five seconds. An ad
    // found after 10 seconds meets the bar at 16 percent, and the other 84 take 4.2 seconds.
    barTimer.every(0.05);
}

void Loading_Screen::progress_done() {
    loadingBar->setPercent(static_cast<float>(++tickCount));
    loadingLabel->setScale(1);
    loadingLabel->setText("Loading... " + std::to_string(tickCount) + " %");
    if (tickCount < 100) return;

    // Without an ad the poll is still running here. The bar's timer has to stop too, or the next
    // tick would choose a screen again.
    adPollTimer.cancel();
    barTimer.cancel();
    loadingLabel->setVisible(false);
    // The first run to fill the bar just leaves the mark. Later runs find it and set
    // `RateUsManage`, which lets the level complete screen ask for a rating.
    if (settings::getBool(kSeenBeforeKey)) {
        RateUsManage = true;
    } else {
        settings::setBool(kSeenBeforeKey, true);
    }
    goWhereTheHostWants();
}

// With any other answer the host takes over, and the full bar stays.
void Loading_Screen::goWhereTheHostWants() {
    if (UnistallSelect < 1) {
        AdSponsor::AppOpenMethod();
        openMainMenu();
    } else if (UnistallSelect == kOpenedForQuickPick) {
        director().replace(UnLockNewLevelScreen::createScene());
    } else if (UnistallSelect == kOpenedForMoreApps) {
        Quenvo::showMoreApps();
        // The menu follows a tenth of a second after the call that shows more apps.
        background->after(0.1, openMainMenu);
    } else if (UnistallSelect == kOpenedForOverlayAd) {
        Quenvo::ShowOverlayAD();
        openMainMenu();
    }
}

void Loading_Screen::touchBegan(Vec2 point) {
    if (hiddenPlayButton->contains(point)) {
        audio::play("button_tap_new.mp3");
        openMainMenu();
        Quenvo::ShowOverlayAD();
    }
    if (hiddenMoreButton->contains(point)) {
        audio::play("button_tap_new.mp3");
        Quenvo::showMoreApps();
    }
}

void Loading_Screen::onBackKey() {
    director().end();
}

}  // namespace zembrolia

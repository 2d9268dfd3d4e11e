/*
 * Offers the dishes in a grid of three by three, least played first, in two forms that share one
 * base class. PlayArea_NewScreen lies over a recipe and has a close button that goes back to it,
 * while UnLockNewLevelScreen is opened by the loading screen and has nothing to go back to. The
 * forms differ in the order in which the slots are filled and in whether a chosen level must pop
 * the screen first.
 */
#include "app/screens/quick_pick.h"

#include "app/bridges/ad_sponsor.h"
#include "app/bridges/quenvo.h"
#include "app/screens/icon_ad.h"
#include "app/screens/level_list.h"

namespace zembrolia {
namespace {

using Slots = std::array<Vec2, MaxLevel>;

// Measured from the middle of the list: in a view 964 wide, an x of -260 comes to 482 - 260 = 222.
constexpr Vec2 kTopLeft{-260, 926}, kTop{0, 926}, kTopRight{260, 926};
constexpr Vec2 kLeft{-260, 614}, kMiddle{0, 614}, kRight{260, 614};
constexpr Vec2 kBottomLeft{-260, 302}, kBottom{0, 302}, kBottomRight{260, 302};

// The least played dish goes to the first slot named, here the top left, the next to the top right
// and the third to the middle.
constexpr Slots kCornersFirst{kTopLeft, kTopRight, kMiddle, kBottomLeft, kBottomRight, kBottom, kRight, kLeft, kTop};
constexpr Slots kRowByRow{kTopLeft, kTop, kTopRight, kLeft, kMiddle, kRight, kBottomLeft, kBottom, kBottomRight};

// At 50 percent the thumb is at 410 - 4.2 * 50 = 200. From about 63 percent on it rests at its low
// stop.
constexpr LevelListStyle grid(const Slots& slots, bool coversRecipe) {
    return {
        .view = {.at = {512, 269}, .scale = 0.9},
        .viewSize = {964, 507},
        .contentHeight = 1056,
        .slots = slots,
        .order = LevelListStyle::Order::LeastPlayedFirst,
        .bar = {.trackImage = "PlayArea_Scroll_New_dunsa.png",
                .trackAt = {867, 277},
                .thumbImage = "PlayArea_Btn_New_dunsa.png",
                .thumbAt = {866, 410},
                .scale = 0.9,
                .yAtTop = 410,
                .dropPerPercent = 4.2,
                .lowStop = 144,
                .highStop = 410},
        .badge = {.at = {75, 265}, .scale = 0.8},
        .start = LevelListStyle::Start::AdsThenCount,
        .coversRecipe = coversRecipe,
    };
}

constexpr LevelListStyle kGridOverRecipe = grid(kCornersFirst, true);
// The loading screen replaces itself with this one, so there is no recipe underneath to pop to.
constexpr LevelListStyle kGridAtLaunch = grid(kRowByRow, false);
constexpr IconAdSpot kIconAd{
    .parked = {.at = {2000, 2000}, .z = 10, .scale = 1.1}, .shown = {113, 652}, .stored = true};

}  // namespace

QuickPick::QuickPick(const LevelListStyle& list) {
    // The close button resumes these sounds, whereas choosing a level stops them for good.
    audio::pauseAll();
    Quenvo::hideBannerAds();
    Quenvo::removeQuenvoRewardListener();

    sprite("Level_Screen_bg.png", {.at = kScreenCentre});
    sprite("PlayArea_popup_New_dunsa.png", {.at = {512, 274}, .scale = 0.85});
    add<LevelList>({}, list);
    moreGamesButton = sprite("Exit_More_Games_New_dunsa.png", {.at = {963, 697}});
    shareButton = sprite("whatsapp-logo.png", {.at = {853, 697}, .z = 50});
    videoButton = sprite("Youtube_Btn.png", {.at = {743, 697}, .z = 50});

    pulse.start({moreGamesButton, videoButton, shareButton}, placeIconAd(*this, kIconAd));
    listenToTouches(Claim::Swallowed);
}

void QuickPick::touchBegan(Vec2 point) {
    if (shareButton->contains(point)) {
        audio::play("button_touch.mp3");
        AdSponsor::setFirebaseEvent("WhatsappClick");
        AdSponsor::shareGame();
    }
    // The sponsor button answers each touch, but the more games button also has to be at rest: a
    // touch while an action runs on it is ignored.
    if (videoButton->contains(point)) {
        audio::play("button_touch.mp3");
        AdSponsor::showVideoSponsorAds();
    } else if (moreGamesButton->contains(point) && !moreGamesButton->isRunningActions()) {
        Quenvo::showMoreApps();
    }
}

PlayArea_NewScreen::PlayArea_NewScreen() : QuickPick(kGridOverRecipe) {
    Button* closeButton = button("PlayArea_close_button_New_dunsa.png", {.at = {900, 522}, .scale = 0.9});
    closeButton->setHandler(CloseButton_OnButtonClick);
    closeButton->setPressZoom(0);  // its pressed image is its own
}

void PlayArea_NewScreen::CloseButton_OnButtonClick(Button&, TouchPhase phase) {
    if (phase != TouchPhase::Ended) return;
    // Takes back what the constructor did on the way in: the sounds go on and the top banner
    // returns. The pop brings back the recipe that was covered.
    audio::resumeAll();
    director().pop();
    Quenvo::showBannerAdsTop();
    Quenvo::hideIconAd();
}

UnLockNewLevelScreen::UnLockNewLevelScreen() : QuickPick(kGridAtLaunch) {}

}  // namespace zembrolia

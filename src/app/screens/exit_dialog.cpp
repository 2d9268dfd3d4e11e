/*
 * Builds the dialog that lies over a recipe and carries out its answers. Yes, No and the level
 * buttons all leave the dialog, so they share the launch latch of the level list and the first one
 * touched wins. Yes and a chosen level pop the dialog and then replace the recipe below, while No
 * pops it and lets the recipe go on.
 */
#include "app/screens/exit_dialog.h"

#include "app/bridges/ad_sponsor.h"
#include "app/bridges/quenvo.h"
#include "app/screens/icon_ad.h"
#include "app/screens/level_list.h"
#include "app/screens/level_list_screen.h"

namespace zembrolia {
namespace {

// The nine slots run from 2256 down to 2256 - 8 * 254 = 224. The thumb is at 544 - 4.2 * 50 = 334
// when the list is half scrolled, and it meets its low stop at about 76 percent.
constexpr LevelListStyle kList{
    .view = {.at = {845, 384}},
    .viewSize = {257, 768},
    .contentHeight = 2416,
    .slots = columnOfSlots(2256, 254),
    .order = LevelListStyle::Order::LeastPlayedFirst,
    .bar = {.trackImage = "Exit_Scroll_New_dunsa.png",
            .trackAt = {989, 384},
            .thumbImage = "Exit_Btn_New_dunsa.png",
            .thumbAt = {989, 544.133728},
            .yAtTop = 544,
            .dropPerPercent = 4.2,
            .lowStop = 224,
            .highStop = 544},
    .badge = {.at = {80, 265}},
    .start = LevelListStyle::Start::CountThenAds,
    .coversRecipe = true,
};
constexpr IconAdSpot kIconAd{.parked = {.at = {20000, 20000}, .z = 1}, .shown = {560, 634.728699}};
constexpr double kAboveAll = 100;

}  // namespace

Exit_PopUp_Ad_View_New::Exit_PopUp_Ad_View_New() {
    Quenvo::showRectangleBanner(Quenvo::kMenuBannerPosition);
    Quenvo::hideBannerAds();
    Quenvo::hideIconAd();
    Quenvo::removeQuenvoRewardListener();

    sprite("Level_Screen_bg.png", {.at = kScreenCentre});
    Button* modalBlocker = button("bg_trans.png", {.at = kScreenCentre});
    modalBlocker->setPressZoom(0);
    sprite("Exit_Popup_New_dunsa.png", {.at = {453.154907, 100.800186}, .scale = 0.85, .globalZ = kAboveAll});
    addButton("Exit_yes_New_dunsa.png", {.at = {460, 230}, .globalZ = kAboveAll}, [this] { Yes_touchEvent(); });
    addButton("Exit_No_New_dunsa.png", {.at = {560, 230}, .globalZ = kAboveAll}, [this] { No_touchEvent(); });
    addButton("Exit_More_Games_New_dunsa.png", {.at = {660, 230}, .globalZ = kAboveAll}, More_touchEvent);
    // The list is made after the Yes and No buttons that need it. That works because their
    // handlers capture `this` and read `levelList` only when touched.
    levelList = add<LevelList>({}, kList);
    Button* videoButton = addButton("Youtube_Btn.png", {.at = {560, 355.375977}}, youtubeChannelBtn_touchEvent);

    pulse.start({videoButton}, placeIconAd(*this, kIconAd), 3);
}

Button* Exit_PopUp_Ad_View_New::addButton(const std::string& image, const Placement& placement,
                                          std::function<void()> onTouched) {
    Button* added = button(image, placement);
    added->setPressZoom(0);  // each is its own pressed image
    added->setHandler([onTouched = std::move(onTouched)](Button&, TouchPhase phase) {
        // Acts on the first contact, whereas the level buttons in the list wait for the finger to
        // lift.
        if (phase == TouchPhase::Began) onTouched();
    });
    return added;
}

void Exit_PopUp_Ad_View_New::Yes_touchEvent() {
    // Without the latch, a second touch could pop once more and take away the scene underneath.
    if (!levelList->takeLaunchLatch()) return;
    audio::stopAll();
    Quenvo::showInterstitialAds();
    Quenvo::hideRectangleBanner();
    Quenvo::hideBannerAds();
    Quenvo::hideIconAd();
    // The pop uncovers the recipe, and the replace then puts the level list in its place. With the
    // replace alone, the recipe would stay on the stack under the level list.
    director().pop();
    director().replace(LevelScreenScrollNew::createScene());
}

void Exit_PopUp_Ad_View_New::No_touchEvent() {
    if (!levelList->takeLaunchLatch()) return;
    audio::resumeAll();
    director().pop();
    Quenvo::hideIconAd();
    Quenvo::hideRectangleBanner();
    Quenvo::showBannerAdsTop();
}

// Takes no latch, because the dialog stays open.
void Exit_PopUp_Ad_View_New::More_touchEvent() {
    Quenvo::showMoreApps();
}

void Exit_PopUp_Ad_View_New::youtubeChannelBtn_touchEvent() {
    audio::play("button_tap.mp3");
    AdSponsor::showVideoSponsorAds();
}

}  // namespace zembrolia

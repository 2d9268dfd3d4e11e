/*
 * Lays out the level menu and answers its two sprite buttons. The ads are set first, then come the
 * background, the list and the extra buttons, and touches are listened to last. Choosing a level
 * is left wholly to LevelList, which also leaves this screen.
 */
#include "app/screens/level_list_screen.h"

#include "app/bridges/ad_sponsor.h"
#include "app/bridges/quenvo.h"
#include "app/game_app.h"
#include "app/screens/icon_ad.h"
#include "app/screens/level_list.h"

namespace zembrolia {
namespace {

// Two columns, 235 apart, with rows 300 apart and the ninth dish alone in the last row. `yAtTop`
// lies above `highStop`, so the thumb does not move until the list is scrolled by a little over 5
// percent.
constexpr LevelListStyle kList{
    .view = {.at = {710, 360}},
    .viewSize = {650, 695},
    .contentHeight = 1660,
    .slots = {{{-100, 1530},
               {135, 1530},
               {-100, 1230},
               {135, 1230},
               {-100, 930},
               {135, 930},
               {-100, 630},
               {135, 630},
               {-100, 330}}},
    .order = LevelListStyle::Order::ByLevel,
    .bar = {.trackImage = "level_Scroll_line_New_dunsa.png",
            .trackAt = {980, 335},
            .thumbImage = "level_Scroll_Btn_New_dunsa.png",
            .thumbAt = {980, 489},
            .yAtTop = 511,
            .dropPerPercent = 4.1,
            .lowStop = 181,
            .highStop = 489},
    .badge = {.at = {75, 258.176727}},
    .start = LevelListStyle::Start::AdsThenCount,
};
constexpr IconAdSpot kIconAd{.parked = {.at = {2000, 2000}, .z = 10}, .shown = {372, 101}, .stored = true};

}  // namespace

LevelScreenScrollNew::LevelScreenScrollNew() {
    host::reportScreen("LevelScreenScrollNewScreen");
    // Music that is already playing goes on without a break. After the exit dialog's Yes, which
    // stops all sound, the menu tune starts here.
    if (!audio::isMusicPlaying()) audio::playMusic(kMenuMusic);
    Quenvo::showRectangleBanner(Quenvo::kMenuBannerPosition);
    Quenvo::hideIconAd();
    Quenvo::hideBannerAds();
    Quenvo::removeQuenvoRewardListener();

    sprite("Level_Screen_bg.png", {.at = kScreenCentre});
    sprite("level_popup_New_dunsa.png", {.at = {801, 365}});
    add<LevelList>({}, kList)->glideUpFromBottom();
    moreGamesButton = sprite("Exit_More_Games_New_dunsa.png", {.at = {66, 68}, .z = 10});
    // Comes after the hideIconAd() above, or the ad would be hidden as soon as it was shown.
    Sprite* iconAdPlaceholder = placeIconAd(*this, kIconAd);
    videoButton = sprite("Youtube_Btn.png", {.at = {176, 68}, .z = 12});

    pulse.start({moreGamesButton, videoButton}, iconAdPlaceholder);
    listenToTouches(Claim::Swallowed);
}

void LevelScreenScrollNew::touchBegan(Vec2 point) {
    if (videoButton->contains(point)) {
        audio::play("button_tap_new.mp3");
        AdSponsor::showVideoSponsorAds();
    } else if (moreGamesButton->contains(point)) {
        audio::play("button_tap_new.mp3");
        Quenvo::showMoreApps();
    }
}

}  // namespace zembrolia

/*
 * Builds the title screen, with its animated title and play button, a plate of food and a column
 * of extra buttons. Each button is a plain sprite, so touchBegan() tests the point against them
 * one by one. Play is the one that leaves for another screen.
 */
#include "app/screens/main_menu.h"

#include "app/bridges/ad_sponsor.h"
#include "app/bridges/quenvo.h"
#include "app/screens/icon_ad.h"
#include "app/screens/level_list_screen.h"
#include "app/state.h"

namespace zembrolia {
namespace {

// In the order of the pictures: the first place is for Food_1, the last for Food_6.
constexpr Vec2 kFoodsOnPlate[] = {{515, 338}, {566, 375}, {469, 391}, {595, 356}, {560, 313}, {475, 361}};
constexpr IconAdSpot kIconAd{.parked = {.at = {654, 300095}, .z = 50}, .shown = {930, 650}, .stored = true};

Action spinInAndThrob() {
    return sequence(wait(1), together(scaleTo(1.5, 1), rotateBy(1, 360)),
                    forever(elasticIn(scaleTo(0.5, 0.9)), elasticOut(scaleTo(0.5, 1))));
}

Action dropInAndBob() {
    // A jump of negative height dips 10 down and comes back. It ends where it began, so the title
    // does not drift however often it repeats.
    const Action dip = jumpBy(2, {0, 0}, {.height = -10});
    return sequence(backInOut(moveTo(0.5, {500, 595})), jumpBy(0.5, {0, 0}, {.height = 15, .jumps = 2}), wait(0.5),
                    forever(together(scaleTo(2, 0.9), dip), together(scaleTo(2, 1), dip)));
}

}  // namespace

mainScreen::mainScreen() {
    Quenvo::hideBannerAds();
    Quenvo::removeQuenvoRewardListener();

    sprite("MainScreen_BG_zembrolia.png", {.at = kScreenCentre});
    menuPlayButton = sprite("Button_zembrolia.png", {.at = {512, 105}, .scale = 0});
    menuPlayButton->run(spinInAndThrob());
    sprite("Title_zembrolia.png", {.at = {500, 1000}})->run(dropInAndBob());
    sprite("Plate_zembrolia.png", {.at = {512, 350}});
    int food = 0;
    for (Vec2 spot : kFoodsOnPlate) sprite(numbered("Food_{}_zembrolia.png", ++food), {.at = spot});

    moreGamesButton = sprite("More_Game_pani_puri.png", {.at = {60, 680}});
    Sprite* iconAdPlaceholder = placeIconAd(*this, kIconAd);
    videoButton = sprite("Youtube_Btn.png", {.at = {60, 570}, .z = 12});
    shareButton = sprite("whatsapp-logo.png", {.at = {60, 460}, .z = 12});

    pulse.start({moreGamesButton, videoButton, shareButton}, iconAdPlaceholder);
    listenToTouches(Claim::Shared);
}

void mainScreen::touchBegan(Vec2 point) {
    if (shareButton->contains(point)) {
        audio::play("button_tap_new.mp3");
        AdSponsor::shareGame();
    }
    if (videoButton->contains(point)) {
        audio::play("button_tap_new.mp3");
        AdSponsor::showVideoSponsorAds();
        return;
    }
    if (menuPlayButton->contains(point)) {
        // The icon ad is shown by the SDK and is not a node of this scene, so it is hidden
        // separately before the scene is replaced.
        Quenvo::hideIconAd();
        audio::play("button_tap_new.mp3");
        director().replace(LevelScreenScrollNew::createScene());
    }
    if (moreGamesButton->contains(point)) {
        audio::play("button_tap_new.mp3");
        Quenvo::showMoreApps();
    }
}

}  // namespace zembrolia

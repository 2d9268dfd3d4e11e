/*
 * Lays out nine dish tiles and turns a tap into a running level: the tile's number goes into
 * `whichFood`, the tile bounces, and `switchToLevel` follows. Apart from that, two random draws
 * bring in a customer and an order. They remember what has come up in the shared arrays, so their
 * rounds carry over from one lobby to the next, and a rejected draw tries again through its timer.
 */
#include "customers/lobby.h"

#include "app/bridges/ad_sponsor.h"
#include "app/bridges/quenvo.h"
#include "app/level_switch.h"
#include "customers/animals.h"

namespace zembrolia {
namespace {

/// The opacity that marks a tile as tapped.
constexpr int kTapped = 254;

// Rows fill from the left and go down the screen: level 5 is column 1 of row 1, counted from 0,
// which gives {578, 380}.
constexpr Vec2 placeOfTile(int level) {
    return {290 + 288 * ((level - 1) % 3), 635 - 255 * ((level - 1) / 3)};
}

Action throb(double to, double back) {
    return forever(scaleTo(0.5, to), scaleTo(0.5, back));
}

}  // namespace

introScreen::introScreen() {
    Quenvo::hideRectangleBanner();
    Quenvo::hideBannerAds();

    videoButton = sprite("YoutubeButton.png", {.at = {70, 102}, .z = 12, .scale = 0.5});
    videoButton->run(throb(0.4, 0.5));
    sprite("Level_Screen_bg.png", {.at = kScreenCentre});
    addIconAd();
    sprite("tras_bg_v.png", {.at = kScreenCentre});
    for (int level = 1; level <= MaxLevel; ++level) {
        dishTiles[level] = sprite(numbered("level_select_v_{}.png", level), {.at = placeOfTile(level)});
        dishTiles[level]->run(throb(0.95, 1));
    }
    moreGamesButton = sprite("More_Game_pani_puri.png", {.at = {50, 715}, .globalZ = 3});
    drawnDishBubble = sprite("think_pop_zembrolia.png", {.at = {720, 650}, .globalZ = 2, .hidden = true});
    drawnDish = sprite("Dish0_intro_brovel.png", {.at = {718, 674}, .scale = 0, .globalZ = 2, .hidden = true});

    listenToTouches(Claim::Shared);
    for (const char* effect : {"light_on.mp3", "walk.mp3", "doorbell.mp3", "Door_Open.mp3", "Door_Close_Sound.mp3"}) {
        audio::preload(effect);
    }
}

void introScreen::addIconAd() {
    // The frame waits far outside the screen and is brought in only when there is an ad to put in
    // it.
    Sprite* iconAdFrame = sprite("FrameAd.png", {.at = {20000, 200000}, .z = 10});
    iconAdFrame->run(throb(1.1, 1));
    if (!Quenvo::isIconADLoaded()) return Quenvo::hideIconAd();

    StoreiconadX = 80;
    StoreiconadY = 395;
    iconAdFrame->setPosition({80, 384});
    Quenvo::showIconAd(StoreiconadX, StoreiconadY, 100, 100);
}

void introScreen::touchBegan(Vec2 point) {
    if (videoButton->contains(point)) {
        audio::play("button_tap_new.mp3");
        return AdSponsor::showVideoSponsorAds();
    }
    if (moreGamesButton->contains(point)) {
        audio::play("button_tap_new.mp3");
        Quenvo::showMoreApps();
    }
    for (int level = 1; level <= MaxLevel; ++level) {
        // The mark of 254 keeps a chosen tile from being chosen twice, and the eye can hardly tell
        // it from full opacity.
        if (dishTiles[level]->contains(point) && dishTiles[level]->opacity() != kTapped) return chooseDish(level);
    }
}

void introScreen::chooseDish(int level) {
    audio::play("button_tap_new.mp3");
    dishTiles[level]->setOpacity(kTapped);
    whichFood = level;
    dishTiles[level]->run(backOut(scaleTo(0.2, 1.1)), backOut(scaleTo(0.2, 1)), Action(levelStart));
}

void introScreen::levelStart() {
    Quenvo::hideRectangleBanner();
    Quenvo::showBannerAdsTop();
    Quenvo::showInterstitialAds();
    switchToLevel();
}

void introScreen::randomCustomer() {
    whichCustomer = randomInt(1, kAnimalCount);
    if (Customer[whichCustomer] == 0) {
        Customer[whichCustomer] = 1;
        ++customerServed;
        Skeleton* animal = addAnimal(*this, whichCustomer, "walk", {.at = {-500, 415}, .scale = 0.5, .globalZ = 1});
        animal->after(0.2, moveTo(3, {501, 415}));
    } else {
        customerRedraw.once(0);
    }

    // Starting over at four leaves an animal free for the next draw; with all four marked, each
    // draw would be rejected and made again without end.
    if (customerServed == kAnimalCount) {
        customerServed = 0;
        Customer = {};
    }
}

void introScreen::randomFood() {
    whichFood = randomInt(1, MaxLevel);
    if (Foods[whichFood] == 0) {
        if (food_serve[whichFood] == 0) {
            food_serve[whichFood] = Foods[whichFood] = 1;
            ++foodServed;
        }
        drawnDish->setImage(numbered("Dish{}_intro_brovel.png", whichFood));
        drawnDish->run(show(), scaleTo(0.2, 1));
        drawnDishBubble->after(0.2, show());
    } else {
        foodRedraw.once(0);
    }

    // The ninth dish moves the count on to 10 and clears `Foods`. As `food_serve` stays full,
    // `Foods` is not marked again until a reset, so from here the first draw is accepted, repeats
    // included.
    if (foodServed == MaxLevel) {
        ++foodServed;
        Foods = {};
    }
}

}  // namespace zembrolia

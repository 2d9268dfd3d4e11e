/*
 * Shows the balance, price tags and low-coin pop-up of one dish, and settles what a choice costs.
 * A dish asks canAffordChoice first, then calls payForChoice, whose timer runs coinValue 0.7
 * seconds later. Charges and rewards both go through changeBalance, which rewrites the label from
 * the shared coinVar.
 */
#include "recipes/common/coin_display.h"

#include "app/bridges/quenvo.h"
#include "app/coins.h"
#include "app/state.h"
#include "recipes/common/motions.h"
#include "recipes/common/plate_thumbs.h"

namespace zembrolia {
namespace {

constexpr int choicePrice = 0;
constexpr int kRewardCoins = 500;
// Only the text of the tags: canAffordChoice and coinValue go by choicePrice instead. Counted from
// 1, so plate 1 reads "100" and plate 9 reads "50".
constexpr Numbered<const char*, kPlateCount> kPlatePrices{"100", "150", "200", "25", "75", "10", " ", " ", "50", " "};

// Only x is multiplied, so {512, 715} becomes {512000, 715}. A place with x 0 would stay on the
// screen.
constexpr Vec2 farOff(Vec2 place) {
    return {place.x * 1000, place.y};
}

TextStyle coinText() {
    return {.font = "Optima.ttc", .size = 25, .color = {114, 39, 23}, .bold = true};
}

}  // namespace

// The timer's callback holds `this`, so the object must stay at one address as long as the timer
// can fire.
CoinDisplay::CoinDisplay(Node& layer, int z) : layer_(layer), z_(z), paymentTimer_(layer, [this] { coinValue(); }) {
    layer.sprite("Coin_bar_zembrolia.png", {.at = farOff({512, 715}), .z = z});
    coinLabel = layer.label(std::to_string(coinVar), coinText(), {.at = farOff({530, 715}), .z = z});
    for (int plate = 1; plate <= kPlateCount; ++plate) {
        addPriceTag(PlateThumbs::placeOf(plate) - Vec2{0, 30}, kPlatePrices[plate]);
    }

    lowCoinPopup = layer.layer({.z = z, .hidden = true});
    lowCoinPopup->sprite("Trans_pani_puri.png", {.at = farOff(kScreenCentre)});
    lowCoinPopup->sprite("pop_back_pani_puri.png", {.at = farOff(kScreenCentre)});
    lowCoinWatchButton = lowCoinPopup->sprite("Watch_button_pani_puri.png", {.at = farOff({512, 205})});
    lowCoinCloseButton = lowCoinPopup->sprite("Close_pani_puri.png", {.at = farOff({757, 560})});

    const auto coinFrame = [](int frame) { return numbered("Coins_ani0{}_intro_brovel.png", frame); };
    // The icons are built showing frame 1, so the cycle starts with frame 2 and comes back to 1
    // last.
    const Action spin = forever(animate({coinFrame(2), coinFrame(3), coinFrame(4), coinFrame(1)}, 0.25));
    for (int icon = 1; icon <= 4; ++icon) {
        layer.sprite(coinFrame(1), {.at = farOff({470, 715}), .z = z, .hidden = true})->run(spin);
    }
    layer.particles("coinsJump.plist", {.at = kOffStage, .z = z, .hidden = true});
}

void CoinDisplay::addPriceTag(Vec2 place, const std::string& price) {
    layer_.sprite("Coin_bar_For_Thumb_intro_brovel.png", {.at = farOff(place), .z = z_, .hidden = true});
    layer_.label(price, coinText(), {.at = farOff(place + Vec2{12, 0}), .z = z_, .hidden = true});
}

bool CoinDisplay::canAffordChoice() {
    // With a price of 0, only a negative balance gets past this line to the pop-up.
    if (coinVar >= choicePrice) return true;
    lowCoinPopup->setVisible(true);
    audio::play("pop_up_open.mp3");
    return false;
}

void CoinDisplay::coinValue() {
    changeBalance(-choicePrice);
}

void CoinDisplay::addReward() {
    changeBalance(kRewardCoins);
}

// The coins must be added before the label is set, since its text is read back from coinVar.
void CoinDisplay::changeBalance(int coins) {
    addCoins(coins);
    coinLabel->setText(std::to_string(coinVar));
}

void CoinDisplay::touchPopup(Vec2 touch) {
    if (!isPopupOpen()) return;
    if (lowCoinCloseButton->contains(touch)) {
        lowCoinPopup->setVisible(false);
        audio::play("pop_up_close.mp3");
    } else if (lowCoinWatchButton->contains(touch)) {
        // Hidden before the ad is asked for, so isPopupOpen is already false when the dish goes
        // on.
        lowCoinPopup->setVisible(false);
        audio::play("tapbutton.mp3");
        Quenvo::showRewardAds();
    }
}

}  // namespace zembrolia

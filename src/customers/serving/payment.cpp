/*
 * Ends the meal: the customer lays down four coins, a touch on one collects them all, the price is
 * added, and the customer walks out before the level list opens. Fixed delays tie these steps
 * together, so changing one duration means adjusting the others.
 */
#include "app/coins.h"
#include "app/screens/level_list_screen.h"
#include "app/state.h"
#include "customers/serving/serving.h"

namespace zembrolia {
namespace {

/// By `Eating::Food`.
constexpr Numbered<int, MaxLevel> kPrices{50, 100, 150, 200, 250, 300, 125, 175, 75};
constexpr Numbered<Vec2, 4> kCoinPlaces{{{{324, 250}, {314, 225}, {304, 200}, {294, 175}}}};
constexpr Vec2 kPurse{524, 695};

}  // namespace

void Eating::coinPayment() {
    for (int coin = 1; coin <= payCoins.size(); ++coin) {
        payCoins[coin]->run(wait(0.5 * coin), show(), sound("coin.mp3"), moveTo(0.5, kCoinPlaces[coin]));
    }
    // Coin 4 sets off at 2 seconds and lands at 2.5, so no touch counts before all four lie still.
    after(2.5, [this] { payState = Pay::OnTheTable; });
}

void Eating::takeCoins() {
    // Set at once, so that a second touch cannot collect again.
    payState = Pay::Paid;
    audio::play("pick_up_tool.mp3");
    run(repeat(2, wait(0.5), sound("coin.mp3")));
    for (int coin = 1; coin <= payCoins.size(); ++coin) {
        payCoins[coin]->run(wait(0.3 + 0.2 * coin), moveTo(0.5, kPurse), hide());
    }
    // Coin 4 leaves at 1.1 seconds and reaches the purse at 1.6, just as the burst appears.
    coinBurst->run(wait(1.6), show(), wait(0.3), hide());
    after(1.5, [this] { coinCount(); });
    after(2.5, [this] { customerOut(); });
}

void Eating::coinCount() {
    addCoins(kPrices[static_cast<int>(food)]);
    coinLabel->setText(std::to_string(coinVar));
}

void Eating::customerOut() {
    thinkDish->setVisible(false);
    thinkBubble->setVisible(false);
    door->run(sound("Door_Open.mp3"), moveTo(1, {212, 768}), wait(3.5), sound("Door_Close_Sound.mp3"),
              moveTo(1, {512, 768}));
    doorLight->run(wait(1), show(), sound("light_on.mp3"), wait(3), hide());

    const auto walkAway = [](Vec2 to, double scale) { return together(moveTo(1.5, to), scaleTo(1.5, scale)); };
    const Action passBehindWall = [this] { customer->setGlobalZ(0); };
    customer->setAnimation(1, "walk", Playback::Looping);
    // Goes through the door from 1 to 4 seconds, then off to the left behind the wall from 4.5 to
    // 7.5, while the door closes.
    customer->run(wait(1), walkAway({501, 333}, 0.7), passBehindWall, walkAway({501, 415}, 0.5), wait(0.5),
                  moveTo(3, {-500, 390}));

    const Action steps = sequence([this] { footsteps.start("walk.mp3"); }, wait(3), [this] { footsteps.stop(); });
    run(wait(1), steps, wait(0.5), steps);
    after(8.5, customerIn);
}

void Eating::customerIn() {
    director().replace(LevelScreenScrollNew::createScene());
}

}  // namespace zembrolia

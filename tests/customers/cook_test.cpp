/*
 * Films and checks the customers' side of the game in one long run: the lobby and two old screens,
 * three animations, then a meal for each order. All meals share one game, so money and other state
 * carry over, and each meal reckons from the balance it finds.
 */
#include "cooks/gallery.h"
#include "customers/animals.h"
#include "customers/lobby.h"
#include "restaurant.h"

namespace zembrolia {
namespace {

// A dish, the number that whichFood takes for it, the bites that finish it and the coins it earns.
struct Order {
    std::string name;
    int food;
    int bites;
    int price;
};

const Order kOrders[] = {{"dolma", 1, 4, 50},   {"omelette", 2, 4, 100}, {"dumplings", 3, 4, 150},
                         {"puris", 4, 4, 200},  {"sushi", 5, 4, 250},    {"focaccia", 6, 4, 300},
                         {"paella", 7, 3, 125}, {"maki", 8, 4, 175},     {"rice balls", 9, 4, 75}};

void showScreens(Game& game, Gallery& gallery) {
    game.jumpTo("lobby");
    gallery.step("lobby");
    game.running<introScreen>()->randomCustomer();
    game.running<introScreen>()->randomFood();
    game.pass(3.2);
    gallery.step("lobby, an order");

    game.jumpTo("old_loading");
    game.pass(6.3);
    gallery.step("old loading");
    game.jumpTo("old_exit");
    gallery.step("old exit");
}

/// All four animals side by side, at several moments of the animation, none of which may be like the last.
void showAnimation(Game& game, Gallery& gallery, const std::string& animation, double timeScale, double interval) {
    auto scene = std::make_unique<Scene>();
    scene->sprite("Back_bg_intro_brovel.png", {.at = kScreenCentre});
    for (int animal = 1; animal <= kAnimalCount; ++animal) {
        // Four animals stand at x = 130, 380, 630 and 880.
        addAnimal(*scene, animal, animation, {.at = {250 * animal - 120, 160}, .scale = 0.85})->setTimeScale(timeScale);
    }
    game.open(std::move(scene));

    std::vector<Corners> lastPose;
    for (int moment = 1; moment <= 4; ++moment) {
        game.pass(interval);
        gallery.step(animation + numbered(" {}", moment));
        std::vector<Corners> pose;
        for (const Quad& quad : engine().draw().quads) pose.push_back(quad.corners);
        // exchange stores this pose and hands back the one before. At the first moment that is the
        // empty list, so the four moments give three real comparisons.
        EXPECT_TRUE(pose != std::exchange(lastPose, pose)) << animation << " stands still";
    }
}

void serve(Game& game, Gallery& gallery, const Order& order) {
    Waiter waiter(game, order.food);
    int bites = 0;
    // One bite more than ordered is let through, so that a customer who wants a fifth of four is
    // counted and fails the check below.
    while (bites <= order.bites && waiter.isStillHungry()) {
        if (bites == 0) gallery.step(order.name);
        waiter.feedBite();
        // The second picture is taken once, 0.15 seconds after the second bite.
        if (++bites != 2) continue;
        game.pass(0.15);
        gallery.step(order.name + " being eaten");
    }
    EXPECT_EQ(bites, order.bites);

    // Read before the coins are tapped. With a purse of 50 and an omelette at 100, the label and
    // later the settings must both say 150.
    const int balance = settings::getInt("TotalGameCoin") + order.price;
    const bool isFilmed = order.food == 1;
    game.pass(2.1);
    if (isFilmed) gallery.step("payment");
    waiter.finger.tap(waiter.scene.payCoins[4]);
    game.pass(1.8);
    EXPECT_EQ(waiter.scene.coinLabel->text(), std::to_string(balance));
    if (isFilmed) {
        gallery.step("paid");
        game.afterFrame = [&] { gallery.meanwhile(); };
    }
    EXPECT_TRUE(game.waitUntil([&] { return game.running<LevelScreenScrollNew>() != nullptr; }));
    game.afterFrame = nullptr;
    EXPECT_EQ(settings::getInt("TotalGameCoin"), balance);
    EXPECT_THAT(game.soundingLoops(), testing::IsEmpty());
}

TEST(Cook, customers) {
    Game game;
    Gallery gallery(game, "customers");
    game.launch();
    showScreens(game, gallery);
    showAnimation(game, gallery, "normal", kLeisurely, 0.75);
    showAnimation(game, gallery, "walk", kLeisurely, 0.2);
    showAnimation(game, gallery, "eating", 1, 0.38);

    topping = {0, 1, 4, 7, 3};
    whichRosted = 1;
    for (const Order& order : kOrders) {
        SCOPED_TRACE(order.name);
        // With four animals, foods 1 to 4 bring customers 2, 3, 4 and 1, and then the cycle
        // repeats.
        whichCustomer = order.food % kAnimalCount + 1;
        whichDish = order.food + 1;
        serve(game, gallery, order);
    }
}

}  // namespace
}  // namespace zembrolia

/*
 * Checks the serving scene by feeding its customer through a Waiter, which opens the scene and
 * moves the finger. The scene takes its dish, toppings and customer from shared variables, so a
 * test sets these before it makes the Waiter. Outcomes are read from the scene's fields, the quads
 * drawn, the sounds and coinVar.
 */
#include <fmt/format.h>

#include <limits>

#include "restaurant.h"

namespace zembrolia {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr Vec2 kBesideThePlate{200, 300};

class Serving : public testing::Test {
protected:
    bool isDrawn(const std::string& image) {
        return std::ranges::any_of(engine().draw().quads,
                                   [&](const Quad& quad) { return quad.picture->file == image; });
    }

    MenuGame game;
};

TEST_F(Serving, theFoxStandsInForACustomerWhoWasNeverDrawn) {
    // 0 means that nobody was drawn and 5 lies past the four animals, so both must give the fox.
    const std::pair<int, const char*> cases[] = {{0, "fox"}, {5, "fox"}, {2, "tiger"}, {3, "rabbit"}, {4, "hippo"}};
    for (const auto& [drawn, animal] : cases) {
        whichCustomer = drawn;
        Waiter waiter(game, 1);
        waiter.feedAll();
        EXPECT_EQ(waiter.scene.bitesEaten, 4);
        EXPECT_TRUE(isDrawn(animal + std::string("_parts.png"))) << drawn;
    }
}

// A missing picture fails any test, so this also shows that there is one for "nothing chosen".
TEST_F(Serving, showsWhatWasChosenInTheKitchen) {
    for (int number = 0; number <= 8; ++number) {
        topping[3] = number;
        EXPECT_EQ(Waiter(game, 8).scene.pieceToppings[3]->image(), numbered("sushi_2_up_{}_intro_brovel.png", number));
    }
    // The loop counts in the shared variable itself, so that each new scene opens with the next
    // value.
    for (whichRosted = 0; whichRosted <= 5; ++whichRosted) {
        EXPECT_EQ(Waiter(game, 9).scene.pieceToppings[4]->image(),
                  numbered("Use_rosted{}_intro_brovel.png", whichRosted));
    }
    EXPECT_EQ(whichDish, 6);

    whichDish = 1;
    Waiter withNoDish(game, 0);
    game.pass(1);
    // nextBite() needs a piece in sight and does not check that it found one, so the drag starts
    // from a fixed point instead.
    withNoDish.finger.drag(Eating::kOnThePlate, Eating::kMouth);
    EXPECT_EQ(withNoDish.scene.bitesEaten, 0);
    EXPECT_TRUE(isDrawn("decoration_dish_use1_intro_brovel.png"));
}

TEST_F(Serving, theHintShowsHowToFeedTheFirstBiteOfEveryDish) {
    for (int food = 1; food <= MaxLevel; ++food) {
        Waiter waiter(game, food);
        waiter.finger.followHint(waiter.scene.hintHand);
        EXPECT_EQ(waiter.scene.bitesEaten, 1) << food;
    }
}

TEST_F(Serving, aBiteStaysUnderTheFingerBelowABanner) {
    game.host.answers["bannerHeight"] = "100";
    game.launch();
    Waiter waiter(game, 8);
    // At full scale, heights on the screen and in the scene would agree and the test would prove
    // little, so the banner must have shrunk the scene first.
    ASSERT_LT(waiter.scene.scale().y, 0.9);
    game.pass(1);

    waiter.finger.press(waiter.scene.pieces[2]);
    game.slideTo({800, 500});
    EXPECT_NEAR(Game::centreOf(waiter.scene.pieces[2]).y, 500, 0.01);
    EXPECT_NEAR(Game::centreOf(waiter.scene.pieceToppings[2]).y, 500, 0.01);
}

TEST_F(Serving, aDroppedBiteGoesBackAndCanBeFedLater) {
    // The pictures of a bite while it is away from its place and once it is back. For dish 9 they
    // are the same, so there the position and the sounds have to tell.
    const struct {
        int food;
        const char* whileHeld;
        const char* whole;
    } cases[] = {{6, "Eat_Dish2_intro_brovel.png", "Eat_Dish1_intro_brovel.png"},
                 {7, "rice_fram_2_intro_brovel.png", "rice_fram_1_intro_brovel.png"},
                 {9, "Rice_sushi3_intro_brovel.png", "Rice_sushi3_intro_brovel.png"}};
    for (const auto& [food, whileHeld, whole] : cases) {
        SCOPED_TRACE(food);
        Waiter waiter(game, food);
        ASSERT_TRUE(waiter.isStillHungry());
        const Node* bite = waiter.nextBite();
        // Copied before the drag, because the bite's own position changes with it.
        const Vec2 home = bite->position();
        game.takeSounds();

        waiter.finger.drag(bite, kBesideThePlate);
        EXPECT_TRUE(isDrawn(whileHeld));
        EXPECT_FALSE(isSeen(waiter.scene.hintHand));
        // Touched on its way home, the bite must not be picked up again: the two sounds below
        // belong to the one drag.
        waiter.finger.tap(bite);
        game.pass(0.5);
        EXPECT_THAT(game.takeSounds(), ElementsAre("pick_up_tool.mp3", "tool_back_to_place.mp3"));
        EXPECT_EQ(bite->position(), home);
        EXPECT_TRUE(isDrawn(whole));
        EXPECT_FALSE(isDrawn("Eating_item_intro_brovel.png") || isDrawn("spoon_rice_intro_brovel.png"));

        waiter.feedAll();
        EXPECT_TRUE(isSeen(waiter.scene.payCoins[1]));
    }
}

TEST_F(Serving, theCustomerChewsOneBiteAtATime) {
    Waiter waiter(game, 1);
    const Eating& scene = waiter.scene;
    waiter.finger.tap(scene.pieces[1]);
    EXPECT_THAT(game.takeSounds(), IsEmpty()) << "nothing can be taken in the first half second";

    // Waiting for the hand takes the test past the time in which touches are ignored.
    ASSERT_TRUE(waiter.isStillHungry());
    waiter.finger.press(Vec2{508, 216});
    EXPECT_EQ(scene.pieceIndex, 4) << "of two pieces under the finger, the later is taken";
    game.move(Eating::kMouth);
    game.release();
    // Tapped while the first bite is being chewed; eating.mp3 must still sound just once.
    waiter.finger.tap(scene.pieces[2]);
    game.pass(1.8);
    EXPECT_EQ(scene.customer->animation(1), "eating");
    EXPECT_EQ(scene.customer->timeScale(), 1);
    EXPECT_THAT(game.takeSounds(), ElementsAre("pick_up_tool.mp3", "pick_up_tool.mp3", "eating.mp3"));

    // This makes about two seconds since the bite was fed, when chewing gives way to the slow idle
    // animation.
    game.pass(0.2);
    EXPECT_EQ(scene.customer->animation(1), "normal");
    EXPECT_EQ(scene.customer->timeScale(), 0.2);
}

TEST_F(Serving, theCoinsPayOnceAndTheCustomerGoesHome) {
    Waiter waiter(game, 7);
    waiter.feedAll();
    // This tap comes too early and must not be remembered: three seconds later nothing has been
    // paid.
    waiter.finger.tap(waiter.scene.payCoins[1]);
    game.pass(3);
    EXPECT_EQ(coinVar, 0) << "the coins were still being counted out";

    game.takeSounds();
    const double tapped = game.now();
    Texts heard;
    // Gathers the sounds frame by frame, each stamped with the seconds since the tap, so that the
    // whole way home can be compared as one list.
    game.afterFrame = [&] {
        for (const std::string& sound : game.takeSounds()) {
            heard.push_back(fmt::format("{:.1f} {}", game.now() - tapped, sound));
        }
    };
    waiter.finger.tap(waiter.scene.payCoins[1]);
    // The second tap must add neither sound nor money: one pick_up_tool.mp3, and 125 coins, the
    // price of dish 7.
    waiter.finger.tap(waiter.scene.payCoins[1]);
    ASSERT_TRUE(game.reaches<LevelScreenScrollNew>());
    game.afterFrame = nullptr;

    EXPECT_NEAR(game.now() - tapped, 11, 0.05);
    EXPECT_THAT(heard, ElementsAre("0.0 pick_up_tool.mp3", "0.5 coin.mp3", "1.0 coin.mp3", "2.5 Door_Open.mp3",
                                   "3.5 light_on.mp3", "3.5 walk.mp3", "7.0 Door_Close_Sound.mp3", "7.0 walk.mp3"));
    EXPECT_EQ(coinVar, 125);
    EXPECT_THAT(game.notes, testing::Contains("Total_Coin---125"));
}

TEST_F(Serving, aFullPurseDoesNotOverflow) {
    // One below the limit, so the 50 coins for dish 1 would run over; the sum must stop at the
    // limit.
    coinVar = std::numeric_limits<int>::max() - 1;
    Waiter waiter(game, 1);
    waiter.feedAll();
    game.pass(3);
    waiter.finger.tap(waiter.scene.payCoins[1]);
    game.pass(2);
    EXPECT_EQ(coinVar, std::numeric_limits<int>::max());
}

TEST_F(Serving, theCornerButtonsWorkAtOnce) {
    // Nothing waits here, so the buttons are tried while no piece can be taken yet. The dialog
    // lies over the meal, hence two scenes.
    Waiter waiter(game, 1);
    EXPECT_THAT(game.callsOfTapOn("More_Game_pani_puri.png"), ElementsAre("moreApps"));
    waiter.finger.tap(waiter.scene.levelButton);
    EXPECT_TRUE(game.running<Exit_PopUp_Ad_View_New>());
    EXPECT_EQ(director().sceneCount(), 2);
}

}  // namespace
}  // namespace zembrolia

/*
 * Checks the lobby's level tiles, buttons and ad, and how it deals out customers and dishes at
 * random. A test opens the scene, then touches it or calls its methods, and reads the results from
 * the host calls, the sounds, the stage and shared variables such as whichCustomer and whichFood.
 */
#include "customers/lobby.h"

#include <set>

#include "restaurant.h"

namespace zembrolia {
namespace {

using testing::ElementsAre;

class Lobby : public testing::Test {
protected:
    introScreen* open() {
        game.open(introScreen::createScene());
        return game.running<introScreen>();
    }
    Sprite* tile(int level) { return game.find(numbered("level_select_v_{}.png", level)); }

    MenuGame game;
};

TEST_F(Lobby, aTileOpensItsLevelWithoutCountingIt) {
    for (int level = 1; level <= MaxLevel; ++level) {
        open();
        // Drops the calls of the lobby's opening, so that the list below begins with the tap.
        game.takeHostCalls();
        game.tap(tile(level));
        ASSERT_TRUE(game.reaches<Kitchen>(0.45));
        EXPECT_EQ(game.levelOnScreen(), level);
        EXPECT_THAT(game.takeHostCalls(), ElementsAre("rectangleBannerHide", "bannerAdTop", "interstitialAd"));
        EXPECT_EQ(settings::getInt(numbered("LevelPlay{}", level)), 0);
    }
}

TEST_F(Lobby, theLastFreshTileTappedWins) {
    open();
    // The tap on 7 replaces the choice of 2. The second tap on 2 makes no sound and changes
    // nothing, as that tile is no longer fresh.
    for (const int level : {2, 7, 2}) game.tap(tile(level));
    EXPECT_EQ(game.takeSounds().size(), 2);
    ASSERT_TRUE(game.reaches<Kitchen>());
    EXPECT_EQ(game.levelOnScreen(), 7);
}

TEST_F(Lobby, offersItsButtonsAndAnIconAdIfThereIsOne) {
    open();
    EXPECT_THAT(game.takeHostCalls(), ElementsAre("rectangleBannerHide", "hideBanner", "isIconLoaded", kHideIconAd));
    EXPECT_FALSE(isSeen(game.find("FrameAd.png")));
    EXPECT_THAT(game.callsOfTapOn("YoutubeButton.png"), ElementsAre("showVideoSponsorAdsMethod"));
    EXPECT_THAT(game.callsOfTapOn("More_Game_pani_puri.png"), ElementsAre("moreApps"));

    // The lobby asks this question as it opens, so a new answer needs a new scene.
    game.host.answers["isIconLoaded"] = "YES";
    open();
    EXPECT_TRUE(isSeen(game.find("FrameAd.png")));
    EXPECT_EQ(Vec2(StoreiconadX, StoreiconadY), Vec2(80, 395));
}

TEST_F(Lobby, eachRoundBringsInAllFourCustomers) {
    introScreen* lobby = open();
    for (int round = 1; round <= 3; ++round) {
        std::multiset<int> came;
        for (int draw = 1; draw <= 4; ++draw) {
            lobby->randomCustomer();
            game.pass(4);
            came.insert(whichCustomer);
            EXPECT_EQ(allOnStage<Skeleton>().back()->position(), Vec2(501, 415));
        }
        // The multiset sorts the draws, so 3, 1, 4, 2 passes and 3, 1, 3, 2 fails.
        EXPECT_THAT(came, ElementsAre(1, 2, 3, 4));
    }
    EXPECT_EQ(allOnStage<Skeleton>().size(), 12);
}

TEST_F(Lobby, everyDishIsOrderedOnceBeforeAnyIsRepeated) {
    introScreen* lobby = open();
    const Sprite* bubble = game.find("think_pop_zembrolia.png");
    const Sprite* dish = game.find("Dish0_intro_brovel.png");
    EXPECT_FALSE(isSeen(bubble) || isSeen(dish));

    std::multiset<int> ordered;
    bool wasRejectedDishWritten = false;
    for (int draw = 1; draw <= MaxLevel; ++draw) {
        // 0 is no dish, so a number found right after the call was written by that call. It may be
        // one already ordered; the final choice is read four seconds later.
        whichFood = 0;
        lobby->randomFood();
        wasRejectedDishWritten |= ordered.contains(whichFood);
        game.pass(4);
        ordered.insert(whichFood);
        EXPECT_EQ(dish->image(), numbered("Dish{}_intro_brovel.png", whichFood));
    }
    EXPECT_THAT(ordered, ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 9));
    EXPECT_TRUE(wasRejectedDishWritten);
    EXPECT_TRUE(isSeen(bubble) && isSeen(dish));

    for (int draw = 1; draw <= 20; ++draw) {
        // All nine have been ordered by now, so the picture must fit at once, without the wait
        // used above.
        lobby->randomFood();
        EXPECT_EQ(dish->image(), numbered("Dish{}_intro_brovel.png", whichFood)) << "accepted at once";
    }
    EXPECT_EQ(foodServed, 10);
}

}  // namespace
}  // namespace zembrolia

/*
 * Checks two old screens: a loading screen that moves on to the next level by itself, and an exit
 * question with Yes and No. The loading tests let the clock run and read the label, the host calls
 * and the scene that follows. The exit tests place the question over a kitchen, alone, or inside a
 * kitchen, since No must act differently in each.
 */
#include "customers/old_exit_overlay.h"
#include "customers/old_loading_screen.h"
#include "restaurant.h"

namespace zembrolia {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(OldLoading, opensTheNextLevelAfterTenSeconds) {
    // The next level is one up, as from 4 to 5. After 9, the last, it wraps round to 1, and 0
    // leads to 1 as well.
    for (const auto& [finished, next] : {std::pair{4, 5}, {9, 1}, {0, 1}}) {
        MenuGame game;
        whichFood = finished;
        game.open(loadingScreen::createScene());
        EXPECT_EQ(allOnStage<Label>().front()->text(), "0");
        // Drops the calls of the opening, leaving those made on the way into the kitchen.
        game.takeHostCalls();

        ASSERT_TRUE(game.reaches<Kitchen>());
        EXPECT_NEAR(game.now(), 10.01, 0.05);
        EXPECT_EQ(game.levelOnScreen(), next);
        EXPECT_THAT(game.takeHostCalls(), ElementsAre("rectangleBannerHide", "bannerAdTop", kHideIconAd));
        EXPECT_EQ(settings::getInt(numbered("LevelPlay{}", next)), 0);
    }
}

TEST(OldLoading, asksForARatingOncePastHalfWay) {
    MenuGame game;
    RateUsManage = true;
    game.open(loadingScreen::createScene());
    const auto requests = [&] { return std::ranges::count(game.host.calls, "Review_Popup"); };

    ASSERT_TRUE(game.waitUntil([&] { return requests() > 0; }));
    // The wait ends at the first request, with the label at 51. Going on to the kitchen then shows
    // that no second request follows.
    EXPECT_EQ(allOnStage<Label>().front()->text(), "51");
    ASSERT_TRUE(game.reaches<Kitchen>());
    EXPECT_EQ(requests(), 1);
}

TEST(OldLoading, offersItsButtonsAndUnderATallBannerTheIconAd) {
    MenuGame game;
    game.host.answers["isIconLoaded"] = "YES";
    // 20 and 21 lie on either side of the limit: the first keeps the ad hidden, the second shows
    // it.
    game.host.answers["bannerHeight"] = "20";
    game.open(loadingScreen::createScene());
    EXPECT_EQ(game.host.calls.back(), kHideIconAd);
    EXPECT_EQ(StoreiconadX, 0);

    game.host.answers["bannerHeight"] = "21";
    game.open(loadingScreen::createScene());
    EXPECT_TRUE(game.find("Ad_Icon.png"));
    EXPECT_EQ(Vec2(StoreiconadX, StoreiconadY), Vec2(100, 131));
    EXPECT_THAT(game.callsOfTapOn("YoutubeButton.png"), ElementsAre("showVideoSponsorAdsMethod"));
    EXPECT_THAT(game.callsOfTapOn("More_Game_pani_puri.png"), ElementsAre("moreApps"));
    EXPECT_THAT(game.takeSounds(), ElementsAre("toolPickUp.mp3"));
}

TEST(OldExit, yesLeavesForTheLevelListOnThePress) {
    MenuGame game;
    game.cover(Exit_PopUp_Ad_View::scene);
    EXPECT_THAT(game.takeHostCalls(), ElementsAre("hideBanner", "showRectangleBanner(4)"));
    EXPECT_THAT(game.callsOfTapOn("Exit_Screen_Bg_zembrolia.png"), IsEmpty());
    EXPECT_THAT(game.callsOfTapOn("more_game_button_zembrolia.png"), ElementsAre("moreApps"));

    // There is no release here: the scene must change on the press alone.
    game.press(Game::centreOf(game.find("Yes_button_zembrolia.png")));
    EXPECT_TRUE(game.running<LevelScreenScrollNew>());
    EXPECT_THAT(game.host.calls, testing::Contains("interstitialAd"));
    EXPECT_THAT(game.soundingLoops(), IsEmpty());
}

TEST(OldExit, noReturnsToTheSceneBeneath) {
    MenuGame game;
    const Kitchen* kitchen = game.cover(Exit_PopUp_Ad_View::scene);
    EXPECT_THAT(game.callsOfTapOn("No_button_zembrolia.png"), ElementsAre("bannerAdTop", "rectangleBannerHide"));
    // Comparing pointers shows that the very kitchen beneath came back, not a new one.
    EXPECT_EQ(game.running<Kitchen>(), kitchen);
}

TEST(OldExit, noNeverClosesTheOnlySceneNorOneThatItMerelyLiesOn) {
    MenuGame game;
    game.open(Exit_PopUp_Ad_View::scene());
    game.tap(game.find("No_button_zembrolia.png"));
    EXPECT_EQ(director().sceneCount(), 1);

    game.cover(sceneOf<Kitchen>);
    // Here the question is a child of the upper of two kitchens, not a scene of its own. Closing
    // the running scene would drop that kitchen and leave 1, so the count must stay at 2.
    director().runningScene()->add<Exit_PopUp_Ad_View>();
    game.tap(game.find("No_button_zembrolia.png"));
    EXPECT_EQ(director().sceneCount(), 2);
    EXPECT_THAT(engine().draw().quads, IsEmpty());
}

}  // namespace
}  // namespace zembrolia

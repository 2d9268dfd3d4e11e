/*
 * Checks the screen shown after a finished level, which opens the next level at 11.3 s, when its
 * bar is full, unless a dish is tapped before that. Where the finished level matters, whichFood is
 * set before the scene is created; the tests then step to chosen moments of this timetable.
 */
#include "menu_game.h"

namespace zembrolia {
namespace {

TEST(LevelComplete, opensTheNextLevelWhenTheBarIsFull) {
    const Texts leaving{"rectangleBannerHide", kHideIconAd, "bannerAdTop"};
    // Level 9 is the last, so it wraps to 1, and the numbers outside 1 to 9, here 12 and 0, lead
    // to 1 as well.
    const struct {
        int finished;
        int next;
        Texts calls;
    } cases[] = {{4, 5, leaving}, {9, 1, leaving}, {12, 1, leaving}, {0, 1, {kHideIconAd, "bannerAdTop"}}};
    for (const auto& [finished, next, calls] : cases) {
        SCOPED_TRACE(finished);
        MenuGame game;
        whichFood = finished;
        game.open(LoadingScreen_Complete_New::createScene());
        game.takeHostCalls();

        ASSERT_TRUE(game.reaches<Kitchen>());
        EXPECT_NEAR(game.now(), 11.3, 0.05);
        EXPECT_EQ(game.levelOnScreen(), next);
        EXPECT_EQ(game.takeHostCalls(), calls);
        EXPECT_EQ(settings::getInt(numbered("LevelPlay{}", next)), 1);
    }
}

TEST(LevelComplete, captionFollowsTheBar) {
    MenuGame game;
    game.open(LoadingScreen_Complete_New::createScene());
    const Label* label = game.firstLabel();
    const Sprite* word = game.find("Loading_1_New_dunsa.png");

    // The checks fall at 0.65, 0.75, 1.45, 10.75 and 10.85 s. The texts must match with their
    // padding: "7%" and "100%" are both filled up to six characters.
    game.pass(0.65);
    EXPECT_FALSE(label->isVisible());
    game.pass(0.1);
    EXPECT_TRUE(label->isVisible());
    EXPECT_EQ(label->text(), "0   ");
    game.pass(0.7);
    EXPECT_EQ(label->text(), "    7%");
    game.pass(9.3);
    EXPECT_EQ(label->text(), "  100%");
    EXPECT_TRUE(word->isVisible());
    game.pass(0.1);
    EXPECT_FALSE(word->isVisible());
}

TEST(LevelComplete, asksForARatingOncePastHalfWay) {
    MenuGame game;
    RateUsManage = true;
    game.open(LoadingScreen_Complete_New::createScene());
    // This test never empties host.calls, so a second request would still be counted at the end.
    const auto requests = [&] { return std::ranges::count(game.host.calls, "Review_Popup"); };

    ASSERT_TRUE(game.waitUntil([&] { return requests() > 0; }));
    EXPECT_NEAR(game.now(), 5.9, 0.05);
    ASSERT_TRUE(game.reaches<Kitchen>());
    EXPECT_EQ(requests(), 1);
}

TEST(LevelComplete, aDishPickedAtTheLastMomentWinsOverTheNextLevel) {
    MenuGame game;
    whichFood = 4;
    game.open(LoadingScreen_Complete_New::createScene());
    // Two sixtieths of a second before level 5 is due. The 2 s after the tap run past that moment,
    // so a switch that was still pending would show up as level 5.
    game.pass(11.3 - 2.0 / 60);
    game.tap(game.levelButton(1));
    game.pass(2);

    EXPECT_EQ(game.levelOnScreen(), 1);
    EXPECT_EQ(settings::getInt("LevelPlay5"), 0);
}

}  // namespace
}  // namespace zembrolia

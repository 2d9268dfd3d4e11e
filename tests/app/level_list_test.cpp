/*
 * Runs the same tests on the five screens that offer dishes, each described by a row of
 * listScreens(), and then checks the level list, the play counts and the level switch on their
 * own. Tapping a dish sets whichFood, adds one to its LevelPlay setting and opens the level. Those
 * counts feed back into the screens, where they decide the "new" marks and, on some, the order of
 * the dishes.
 */
#include <numeric>

#include "app/play_counts.h"
#include "menu_game.h"

namespace zembrolia {
namespace {

using Levels = std::vector<int>;

struct ListScreen {
    const char* name;
    SceneFactory create;
    // The screen is pushed over a running recipe instead of being opened in its place, so starting
    // a dish must also remove the recipe underneath.
    bool coversRecipe;
    Levels readingOrder;  ///< With the play counts of the test below.
    Texts startCalls;
    const char* thumb;
    double thumbAtTop;
    double thumbAtBottom;
};

std::vector<ListScreen> listScreens() {
    const Texts bannerFirst{"bannerAdTop", "interstitialAd", kHideIconAd, "rectangleBannerHide"};
    const Texts bannerLast{"interstitialAd", kHideIconAd, "rectangleBannerHide", "bannerAdTop"};
    // For the counts 3, 0, 0, 1, 2, 2, 2, 2, 0: levels 2, 3 and 9 were never played, 4 once, 5 to
    // 8 twice and 1 three times. Equal counts stay in level order.
    const Levels leastPlayed{2, 3, 9, 4, 5, 6, 7, 8, 1};
    const char* thumb = "PlayArea_Btn_New_dunsa.png";
    return {
        {"levelList",
         LevelScreenScrollNew::createScene,
         false,
         {1, 2, 3, 4, 5, 6, 7, 8, 9},
         bannerFirst,
         "level_Scroll_Btn_New_dunsa.png",
         488,
         180},
        {"exitDialog", Exit_PopUp_Ad_View_New::scene, true, leastPlayed, bannerLast, "Exit_Btn_New_dunsa.png", 543,
         223},
        {"levelComplete", LoadingScreen_Complete_New::createScene, false, leastPlayed, bannerLast, thumb, 558, 213},
        {"gridOverRecipe",
         PlayArea_NewScreen::createScene,
         true,
         {2, 1, 3, 8, 9, 7, 4, 6, 5},
         bannerFirst,
         thumb,
         409,
         143},
        {"gridAtLaunch", UnLockNewLevelScreen::createScene, false, leastPlayed, bannerFirst, thumb, 409, 143},
    };
}

// Names the test instances by way of PrintToStringParamName, so the names must differ and may hold
// only letters, digits and underscores.
void PrintTo(const ListScreen& screen, std::ostream* out) {
    *out << screen.name;
}

class EveryList : public testing::TestWithParam<ListScreen> {
protected:
    void openList() {
        if (screen.coversRecipe) {
            game.cover(screen.create);
        } else {
            game.open(screen.create());
        }
        // The level list has glided to its top by 1.35 s, so what follows meets a list at rest.
        game.pass(1.5);
    }

    const Node* view() const { return game.levelButton(1)->parent()->parent(); }

    /// Drags the list up by so much and lets go with the finger at rest.
    void scroll(double distance) {
        // The drag is centred on the view: scroll(300) goes from 150 below its middle to 150
        // above.
        const Vec2 from = Headless::centreOf(view()) - Vec2{0, distance / 2};
        game.press(from);
        game.slideTo(from + Vec2{0, distance});
        game.pass(0.2);
        game.release();
    }

    const ListScreen& screen = GetParam();
    MenuGame game;
};

TEST_P(EveryList, ordersAndMarksTheDishesByHowOftenTheyWerePlayed) {
    const Levels counts{3, 0, 0, 1, 2, 2, 2, 2, 0};
    for (int level = 1; level <= MaxLevel; ++level) settings::setInt(numbered("LevelPlay{}", level), counts[level - 1]);
    openList();

    Levels levels(MaxLevel);
    std::iota(levels.begin(), levels.end(), 1);
    std::ranges::sort(levels, {}, [this](int level) {
        // y grows upwards, so the negated y puts the top row first, and x then orders each row
        // from left to right.
        const Vec2 at = game.levelButton(level)->position();
        return std::pair(-at.y, at.x);
    });
    EXPECT_EQ(levels, screen.readingOrder);
    for (int level : levels) EXPECT_EQ(game.isMarkedNew(level), counts[level - 1] == 0) << level;
}

TEST_P(EveryList, everyDishCanBeReachedAndStarted) {
    for (int level = 1; level <= MaxLevel; ++level) {
        SCOPED_TRACE(level);
        // One game serves all the levels. Each start raises a play count, which moves that dish on
        // the lists sorted by count, so the list is opened anew and the button looked for again.
        openList();
        const auto isInView = [&] { return view()->contains(Headless::centreOf(game.levelButton(level))); };
        for (int drags = 0; drags < 10 && !isInView(); ++drags) scroll(300);
        game.takeHostCalls();
        game.tap(game.levelButton(level));

        ASSERT_EQ(game.levelOnScreen(), level);
        EXPECT_EQ(whichFood, level);
        EXPECT_EQ(game.takeHostCalls(), screen.startCalls);
        EXPECT_EQ(settings::getInt(numbered("LevelPlay{}", level)), 1);
        EXPECT_EQ(director().sceneCount(), 1U);
        // A Kitchen registers itself when it is built, so the listener has to be the new one. The
        // effect that cover() left looping in the old recipe has to be gone too.
        EXPECT_EQ(quenvoRewardListener, game.running<Kitchen>());
        EXPECT_TRUE(engine().soundscape.effects.empty());
    }
}

TEST_P(EveryList, aDragScrollsAndMovesTheThumbWithoutStartingADish) {
    openList();
    const Sprite* thumb = game.find(screen.thumb);
    const Vec2 onDish = Headless::centreOf(game.levelButton(1));
    // Pulls the list downwards from its top, where it has no further to go, so the thumb must end
    // up where it was.
    game.drag(onDish, onDish - Vec2{0, 60});
    game.pass(1);
    EXPECT_EQ(thumb->position().y, screen.thumbAtTop);

    scroll(100);
    EXPECT_LT(thumb->position().y, screen.thumbAtTop);
    EXPECT_GT(thumb->position().y, screen.thumbAtBottom);
    for (int drags = 0; drags < 6; ++drags) scroll(400);
    EXPECT_EQ(thumb->position().y, screen.thumbAtBottom);
    EXPECT_EQ(whichFood, 0);
}

INSTANTIATE_TEST_SUITE_P(Lists, EveryList, testing::ValuesIn(listScreens()), testing::PrintToStringParamName());

TEST(LevelListScreen, opensAtTheBottomAndGlidesToTheTop) {
    MenuGame game;
    game.open(LevelScreenScrollNew::createScene());
    const Sprite* thumb = game.find("level_Scroll_Btn_New_dunsa.png");
    EXPECT_EQ(engine().soundscape.music, "QK_bg.mp3");

    game.pass(0.25);
    EXPECT_EQ(thumb->position().y, 180);
    game.pass(0.55);
    EXPECT_NEAR(thumb->position().y, 306, 8);
    game.pass(0.55);
    EXPECT_EQ(thumb->position().y, 488);
}

TEST(LevelListScreen, playCountsSurviveARestart) {
    const StoredSettings stored;
    for (int run = 0; run < 3; ++run) {
        MenuGame game(stored.options());
        game.open(LevelScreenScrollNew::createScene());
        // Run 0 finds 0 starts, run 1 finds 1 and run 2 finds 2, because the tap that ends a run
        // is stored for the next.
        EXPECT_EQ(LevelValue[4], run);
        EXPECT_EQ(game.isMarkedNew(4), run == 0);
        EXPECT_TRUE(game.isMarkedNew(3));
        game.pass(1.5);
        game.tap(game.levelButton(4));
    }
}

TEST(PlayCounts, stopAtTheLargestNumber) {
    const MenuGame game;
    settings::setInt("LevelPlay3", std::numeric_limits<int>::max());
    countLevelStart(3);
    EXPECT_EQ(settings::getInt("LevelPlay3"), std::numeric_limits<int>::max());
}

TEST(LevelSwitch, opensNothingWithoutALevel) {
    MenuGame game;
    // Replaces the nine kitchens by a single one, which makes 2 the first number past the end.
    setLevelFactories({Kitchen::createScene<1>});
    for (int level : {-1, 0, 2, 10}) {
        whichFood = level;
        switchToLevel();
        EXPECT_FALSE(director().isChangingScene()) << level;
    }
}

TEST(LevelSwitch, aDishOpenedByNameBecomesTheLevelBeingPlayed) {
    // A plain Game, as MenuGame would put a Kitchen behind the level in place of the recipe.
    Game game;
    game.launchInto("maki");
    EXPECT_EQ(whichFood, 1);
    EXPECT_EQ(director().sceneCount(), 1U);
    EXPECT_THAT(game.takeHostCalls(), testing::Contains("screen(Recipe2ViewScreen)"));
}

}  // namespace
}  // namespace zembrolia

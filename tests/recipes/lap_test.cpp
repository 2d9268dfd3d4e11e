/*
 * Plays all the levels in one go, from the main menu round to the first dish again, then restarts
 * the game on the same stored settings and checks what was kept. In every second level a video is
 * watched to unlock the plates, so the balance and the locks after the restart show which dishes
 * were paid for.
 */
#include <gmock/gmock.h>

#include "app/bridges/quenvo.h"
#include "app/screens/level_complete_screen.h"
#include "app/screens/level_list_screen.h"
#include "app/screens/main_menu.h"
#include "cooks/cook.h"
#include "recipes/maki/maki.h"

namespace zembrolia {
namespace {

/// Launches with a host that has its ads ready, and taps through to the level list.
void reachLevelList(Game& game) {
    game.host.answers["isLoadinterstitialAd"] = "YES";
    game.launch();
    Quenvo::rewardAdLoaded();
    ASSERT_TRUE(game.waitUntil([&] { return game.running<mainScreen>(); }));
    game.pass(3);
    game.tap(game.find("Button_zembrolia.png"));
    ASSERT_TRUE(game.running<LevelScreenScrollNew>());
    game.pass(2);
}

void watchVideoForPlates(Game& game, Cook& cook) {
    // A failed ASSERT leaves only this function, which is why the caller wraps it in
    // ASSERT_NO_FATAL_FAILURE.
    ASSERT_TRUE(cook.cookUntil([&] { return cook.isChoosingPlate(); }));
    game.pass(1);
    game.tap(cook.method().plates.thumbs[6]);
    game.pass(1.5);
    game.tap(game.find("Watch_AD_Button.png"));
    ASSERT_THAT(game.takeHostCalls(), testing::Contains("RewardVideoAD"));
    Quenvo::userEarnedReward();
    game.pass(1);
}

TEST(Cook, lap) {
    const StoredSettings stored;
    const std::vector<NamedScene> dishes = namedScenes();
    const auto nameOf = [&](int level) { return std::string(dishes[level - 1].name); };
    const auto watchesVideoIn = [](int level) { return level % 2 == 1; };
    {
        // This game is gone before the second one opens the same settings.
        Game game(stored.options());
        ASSERT_NO_FATAL_FAILURE(reachLevelList(game));
        game.tap(game.find("level_1_New_dunsa.png"));
        for (int level = 1; level <= MaxLevel; ++level) {
            SCOPED_TRACE(nameOf(level));
            ASSERT_EQ(whichFood, level);
            Cook cook(game, nameOf(level), level - 1);
            if (watchesVideoIn(level)) {
                ASSERT_NO_FATAL_FAILURE(watchVideoForPlates(game, cook));
            }
            ASSERT_TRUE(cook.finish());
            ASSERT_TRUE(game.waitUntil([&] { return !game.running<LoadingScreen_Complete_New>(); }));
        }
        // After the last level comes the first dish again, and no finished scene is left on the
        // stack.
        EXPECT_TRUE(game.running<Recipe2>());
        EXPECT_EQ(director().sceneCount(), 1);
    }

    Game restarted(stored.options());
    ASSERT_NO_FATAL_FAILURE(reachLevelList(restarted));
    // The 300 to start with and 500 for each video, watched in levels 1, 3, 5, 7 and 9.
    EXPECT_EQ(coinVar, 300 + 5 * 500);
    for (int level = 1; level <= MaxLevel; ++level) {
        SCOPED_TRACE(nameOf(level));
        // Level 1 was opened twice, at the start and at the end of the lap.
        EXPECT_EQ(LevelValue[level], level == 1 ? 2 : 1);
        restarted.jumpTo(nameOf(level));
        EXPECT_EQ(Cook(restarted, nameOf(level)).method().plates.thumbs.isLocked(1), !watchesVideoIn(level));
    }
}

}  // namespace
}  // namespace zembrolia

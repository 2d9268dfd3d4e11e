/*
 * Launches the game with a scripted host and follows it through the loading screen to whatever
 * comes next. A test first fixes what the host answers or what the settings file holds, then calls
 * launch() and lets game time pass, and last reads the running screen, the host calls, the notes
 * and the problems. Two games built on the same StoredSettings act as two runs of one
 * installation, so the first is destroyed before the second starts.
 */
#include <fstream>

#include "app/coins.h"
#include "app/play_counts.h"
#include "menu_game.h"

namespace zembrolia {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

TEST(Launch, setsUpTheScreenAndTheMusicInAnyWindow) {
    MenuGame game({.window = {1080, 1920}});
    game.launch();

    EXPECT_TRUE(game.running<Loading_Screen>());
    EXPECT_EQ(game.takeHostCalls(), (Texts{"startAnalytics", "isOpenFromList", "bannerHeight"}));
    EXPECT_EQ(ResolutionSize, (Size{1080, 1920}));
    EXPECT_EQ(Scale(designScaleX(), designScaleY()), Scale(1));
    EXPECT_EQ(engine().soundscape.music, "bg_new_one_2.mp3");
    EXPECT_EQ(engine().soundscape.musicVolume, 0.6);
    EXPECT_EQ(engine().soundscape.effectsVolume, 1.0);
}

TEST(Launch, grantsCoinsOnceAndAsksForRatingsFromTheSecondRun) {
    const StoredSettings stored;
    const auto playToMainMenu = [](MenuGame& game) {
        game.host.answers["isLoadinterstitialAd"] = "YES";
        game.launch();
        ASSERT_TRUE(game.reaches<mainScreen>());
    };
    {
        MenuGame first(stored.options());
        playToMainMenu(first);
        EXPECT_FALSE(RateUsManage);
        // The 300 granted at the first launch and 950 more make the 1250 that storeCoins() writes
        // and the second run reads back.
        coinVar += 950;
        storeCoins();
        EXPECT_EQ(first.notes, (Texts{"Total_Coin=300", "Total_Coin=300", "Total_Coin---1250"}));
    }
    MenuGame second(stored.options());
    playToMainMenu(second);
    EXPECT_EQ(coinVar, 1250);
    EXPECT_EQ(second.notes, Texts{"Total_Coin=1250"});
    EXPECT_TRUE(RateUsManage);
}

/// Leaves the settings file as a person or a bad disk might.
void writeSettings(const StoredSettings& stored, const std::string& text) {
    std::ofstream(stored.options().settings) << text;
}

TEST(Launch, aStoredDebtIsReportedAndReadAsNoCoins) {
    const StoredSettings stored;
    writeSettings(stored, R"({"OnceCoinboolset": true, "TotalGameCoin": -5})");
    {
        MenuGame game(stored.options());
        game.launch();
        EXPECT_THAT(game.takeProblems(), ElementsAre(AllOf(HasSubstr("\"TotalGameCoin\""), HasSubstr("-5"))));
        EXPECT_EQ(coinVar, 0);
        EXPECT_EQ(game.notes.back(), "Total_Coin=0");
        // A launch that grants the first coins notes the total twice, as in the test above. A
        // single note shows that OnceCoinboolset held the grant back although the debt was read as
        // 0.
        EXPECT_THAT(game.notes, Contains(HasSubstr("Total_Coin")).Times(1));
    }
    // The 0 was stored, so the next launch has nothing to report.
    MenuGame next(stored.options());
    next.launch();
    EXPECT_EQ(coinVar, 0);
}

TEST(Launch, oneBadValueLosesNoOtherSetting) {
    const StoredSettings stored;
    // Plate_Key holds a text where a bool is read. It is reported with its key and value and reads
    // as false, while the entries before and after it keep their values.
    writeSettings(
        stored,
        R"({"OnceCoinboolset": true, "TotalGameCoin": 1250, "LevelPlay3": 4, "Plate_Key": "yes", "Plate_Key2": true})");
    MenuGame game(stored.options());
    game.launch();
    EXPECT_THAT(game.takeProblems(), ElementsAre(AllOf(HasSubstr("\"Plate_Key\""), HasSubstr("\"yes\""))));
    EXPECT_EQ(game.notes.back(), "Total_Coin=1250");
    EXPECT_THAT(game.notes, Contains(HasSubstr("Total_Coin")).Times(1));
    loadPlayCounts();
    EXPECT_EQ(LevelValue[3], 4);
    EXPECT_FALSE(settings::getBool("Plate_Key"));
    EXPECT_TRUE(settings::getBool("Plate_Key2"));
}

TEST(Launch, nothingMovesInTheBackground) {
    MenuGame game;
    game.launch();
    game.application->enterBackground();
    // Without an interstitial the loading screen lasts between 60 and 63 s of foreground time. Had
    // these 100 s counted, the main menu would be up before the check for Loading_Screen.
    game.pass(100);
    game.application->enterForeground();
    game.pass(60);
    EXPECT_TRUE(game.running<Loading_Screen>());
    EXPECT_TRUE(game.reaches<mainScreen>(3));
}

TEST(LoadingScreen, barCreepsUntilAnInterstitialIsReady) {
    MenuGame game;
    game.launch();
    // The cast is unchecked and relies on this image being drawn by a ProgressBar. Both pointers
    // lead into the loading scene, so they are read only until the main menu replaces it.
    const auto* bar = static_cast<ProgressBar*>(game.find("Loding_Screen_Progress_1k.png"));
    const auto* label = game.firstLabel();

    game.pass(3);
    EXPECT_EQ(bar->percent(), 0);
    EXPECT_EQ(label->scale(), Scale(0));
    game.pass(5.8);
    EXPECT_EQ(bar->percent(), 10);
    EXPECT_EQ(label->text(), "Loading... 10 %");
    EXPECT_EQ(label->scale(), Scale(1));

    // The next poll is at 9.5 s, with 89 ticks to go.
    game.host.answers["isLoadinterstitialAd"] = "YES";
    ASSERT_TRUE(game.reaches<mainScreen>());
    // 89 * 0.05 is 4.45, so the menu is due at 13.95 s, give or take one tick.
    EXPECT_NEAR(game.now(), 9.5 + 89 * 0.05, 0.05);
}

TEST(LoadingScreen, goesWhereTheHostWants) {
    enum Screen { Loading, MainMenu, Grid };
    const struct {
        int answer;
        Screen screen;
        Texts firstCalls;
    } cases[] = {
        {-3, MainMenu, {"AppOpenMethod", "hideBanner"}},
        {0, MainMenu, {"AppOpenMethod", "hideBanner"}},
        {1, Loading, {}},
        {2, Grid, {"hideBanner", "isIconLoaded"}},
        {3, MainMenu, {"moreApps", "hideBanner"}},
        {4, MainMenu, {"ShowAlertAD", "hideBanner"}},
        {5, Loading, {}},
    };
    for (const auto& [answer, screen, firstCalls] : cases) {
        SCOPED_TRACE(answer);
        MenuGame game;
        game.host.answers = {{"isOpenFromList", answer}, {"isLoadinterstitialAd", "YES"}};
        game.launch();
        game.pass(5);
        // Drops the calls of the first 5 s, so firstCalls describes what happens between 5 s and
        // 10 s after the launch.
        game.takeHostCalls();
        game.pass(5);

        Texts calls = game.takeHostCalls();
        std::erase(calls, "bannerHeight");
        // The minimum matters for answers 1 and 5, where a plain resize(2) would pad the empty
        // list with two empty texts.
        calls.resize(std::min<std::size_t>(calls.size(), 2));
        EXPECT_EQ(calls, firstCalls);
        EXPECT_EQ(game.running<Loading_Screen>() != nullptr, screen == Loading);
        EXPECT_EQ(game.running<mainScreen>() != nullptr, screen == MainMenu);
        EXPECT_EQ(game.running<UnLockNewLevelScreen>() != nullptr, screen == Grid);
    }
}

TEST(LoadingScreen, hiddenButtonsAreOutOfReachAndTheBackKeyEndsTheGame) {
    MenuGame game;
    game.launch();
    game.tap(Vec2{512, 0});
    game.tap(Vec2{1024, 111});
    EXPECT_TRUE(game.running<Loading_Screen>());
    EXPECT_THAT(game.takeHostCalls(), Not(Contains("moreApps")));

    engine().input.backKey();
    game.frame();
    EXPECT_TRUE(director().hasEnded());
}

}  // namespace
}  // namespace zembrolia

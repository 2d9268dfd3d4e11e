/*
 * Checks how the exit dialog and the quick pick screens respond to touch, mostly when opened over
 * a running recipe. Each test finds a button by its picture, touches it, and compares the scene
 * then running, the calls made to the host and the loops still sounding. Press and release are
 * separate where it matters which of the two triggers the button.
 */
#include "menu_game.h"

namespace zembrolia {
namespace {

TEST(ExitDialog, noReturnsToTheRecipeAsSoonAsItIsTouched) {
    MenuGame game;
    const Kitchen* kitchen = game.cover(Exit_PopUp_Ad_View_New::scene);
    game.takeHostCalls();
    // A tap beside the buttons must do nothing; any host call it made would show up in the list
    // compared below.
    game.tap(Vec2{100, 600});
    game.press(Headless::centreOf(game.find("Exit_No_New_dunsa.png")));

    EXPECT_EQ(game.running<Kitchen>(), kitchen);
    EXPECT_EQ(game.takeHostCalls(), (Texts{kHideIconAd, "rectangleBannerHide", "bannerAdTop"}));
    EXPECT_EQ(game.soundingLoops().size(), 1U);
}

TEST(ExitDialog, yesLeavesTheRecipeForTheLevelList) {
    MenuGame game;
    game.cover(Exit_PopUp_Ad_View_New::scene);
    Texts calls = game.callsOfTapOn("Exit_yes_New_dunsa.png");

    EXPECT_TRUE(game.running<LevelScreenScrollNew>());
    EXPECT_EQ(director().sceneCount(), 1U);
    EXPECT_EQ(game.soundingLoops(), Texts{});
    // Only the first six calls matter here. If there were fewer, resize would add empty strings
    // and the comparison would fail.
    calls.resize(6);
    EXPECT_EQ(calls, (Texts{"interstitialAd", "rectangleBannerHide", "hideBanner", kHideIconAd,
                            "screen(LevelScreenScrollNewScreen)", "showRectangleBanner(4)"}));
}

TEST(QuickPick, silencesTheRecipeUntilCloseIsReleased) {
    MenuGame game;
    const Kitchen* kitchen = game.cover(PlayArea_NewScreen::createScene);
    game.takeHostCalls();
    game.press(Headless::centreOf(game.find("PlayArea_close_button_New_dunsa.png")));
    EXPECT_TRUE(game.running<PlayArea_NewScreen>());
    EXPECT_EQ(game.soundingLoops(), Texts{});

    game.release();
    EXPECT_EQ(game.running<Kitchen>(), kitchen);
    EXPECT_EQ(game.takeHostCalls(), (Texts{"bannerAdTop", kHideIconAd}));
    EXPECT_EQ(game.soundingLoops().size(), 1U);
}

TEST(QuickPick, moreGamesIgnoresATapWhileItPulses) {
    MenuGame game;
    game.open(UnLockNewLevelScreen::createScene());
    const Sprite* more = game.find("Exit_More_Games_New_dunsa.png");
    // The pulse has to be caught as it begins: a tap half a second later is still ignored, and one
    // about 0.1 seconds after that gets through.
    ASSERT_TRUE(game.waitUntil([&] { return more->isRunningActions(); }, 200));
    game.pass(0.5);
    EXPECT_EQ(game.callsOfTapOn(more->image()), Texts{});
    game.pass(0.1);
    EXPECT_EQ(game.callsOfTapOn(more->image()), Texts{"moreApps"});
}

}  // namespace
}  // namespace zembrolia

// Pictures of every menu as a child meets it, for scripts/gallery. Without ZEMBROLIA_GALLERY it only
// walks through the menus.

#include "cooks/gallery.h"
#include "menu_game.h"

namespace zembrolia {
namespace {

/// A frame with the finger held down on a button, to show that it keeps its look while pressed.
void holdDown(MenuGame& game, Gallery& gallery, const Node* button, const std::string& name) {
    game.press(Headless::centreOf(button));
    game.pass(0.1);
    gallery.step(name);
    game.move({2000, 2000});
    game.release();
}

TEST(Cook, menus) {
    MenuGame game;
    Gallery gallery(game, "menus");
    game.host.answers["isIconLoaded"] = "YES";
    game.launch();
    game.pass(0.3);
    gallery.step("loading, the bar slides in");
    game.pass(8);
    gallery.step("loading");
    game.host.answers["isLoadinterstitialAd"] = "YES";
    ASSERT_TRUE(game.reaches<mainScreen>(90));
    game.pass(4);
    gallery.step("main menu");

    game.tap(game.find("Button_zembrolia.png"));
    ASSERT_TRUE(game.reaches<LevelScreenScrollNew>());
    game.pass(1.5);
    gallery.step("level list");
    holdDown(game, gallery, game.levelButton(2), "level list, a dish held");

    game.cover(Exit_PopUp_Ad_View_New::scene);
    game.pass(1.5);
    gallery.step("exit dialog");
    holdDown(game, gallery, game.find("Exit_More_Games_New_dunsa.png"), "exit dialog, more games held");

    game.cover(PlayArea_NewScreen::createScene);
    game.pass(1.5);
    gallery.step("quick pick over a dish");
    holdDown(game, gallery, game.find("PlayArea_close_button_New_dunsa.png"), "quick pick, close held");

    game.open(UnLockNewLevelScreen::createScene());
    game.pass(1.5);
    gallery.step("quick pick at launch");

    whichFood = 3;
    game.open(LoadingScreen_Complete_New::createScene());
    game.pass(0.4);
    gallery.step("level complete, opening");
    game.pass(4);
    gallery.step("level complete");
    game.pass(6.3);
    gallery.step("level complete, full");
    EXPECT_TRUE(game.waitUntil([&] { return game.levelOnScreen() == 4; }, 2));
}

}  // namespace
}  // namespace zembrolia

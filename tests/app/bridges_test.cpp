/*
 * Checks the links between the game and its host app, and what the game does by itself as time
 * passes. The tests put canned answers into a fake host, advance the clock by frames or seconds,
 * and compare the recorded calls, sounds and layout. Reward calls arrive on another thread and
 * take effect only in a later frame, so those tests must run a frame before they look. Reading the
 * recorded calls also empties the list, which is how calls made during launch are kept out of a
 * comparison.
 */
#include <climits>
#include <thread>

#include "app/celebration.h"
#include "app/game_app.h"
#include "menu_game.h"

namespace zembrolia {
namespace {

TEST(AdBridge, onlyAnExactYesIsReady) {
    MenuGame game;
    EXPECT_FALSE(Quenvo::isIconADLoaded());
    for (const std::string text : {"YES", "yes", "YES ", ""}) {
        game.host.answers["isIconLoaded"] = text;
        EXPECT_EQ(Quenvo::isIconADLoaded(), text == "YES") << text;
    }
}

// A missing answer counts as 0. Leading blanks and trailing letters are tolerated, text without a
// number gives 0, and numbers too big for an int stop at its limits.
TEST(AdBridge, readsTheBannerHeightLeniently) {
    MenuGame game;
    EXPECT_EQ(Quenvo::getBannerHeight(), 0);
    const std::pair<const char*, int> cases[] = {{" 42", 42},
                                                 {"50px", 50},
                                                 {"-7", -7},
                                                 {"tall", 0},
                                                 {"", 0},
                                                 {"99999999999", INT_MAX},
                                                 {"-99999999999", INT_MIN}};
    for (const auto& [text, height] : cases) {
        game.host.answers["bannerHeight"] = text;
        EXPECT_EQ(Quenvo::getBannerHeight(), height) << text;
    }
}

TEST(AdBridge, placesTheIconAdInWindowPixels) {
    MenuGame game({.window = {1920, 1080}});
    game.launch();
    game.takeHostCalls();
    Quenvo::showIconAd(930, 660, 100, 100);
    Quenvo::hideIconAd();
    // The point given is the centre, in a 1024 by 768 space with y upwards, while the window
    // counts from its top left. Here x = (930 - 50) * 1.875 = 1650 and y = (768 - 660 - 50) *
    // 1.40625 = 81.56, cut to 81; the size 187.5 by 140.6 becomes 187 by 140. Hiding sends an
    // empty box at the bottom edge.
    EXPECT_EQ(game.takeHostCalls(), (Texts{"showIconAd(1650, 81, 187, 140)", "showIconAd(0, 1080, 0, 0)"}));
}

TEST(Rewards, reachWhoeverListensOnTheNextFrame) {
    MenuGame game;
    Kitchen earlier;
    std::thread([] {
        Quenvo::rewardAdFailedToLoad();
        Quenvo::rewardAdLoaded();
        Quenvo::userEarnedReward();
    }).join();
    EXPECT_FALSE(LockManage);

    // Made after the three calls but before the frame that delivers them, so it hears them all, in
    // order, and the earlier listener hears none.
    Kitchen later;
    game.frame();
    EXPECT_TRUE(LockManage);
    EXPECT_EQ(earlier.heard, Texts{});
    EXPECT_EQ(later.heard, (Texts{"failed", "loaded", "earned"}));
}

TEST(Rewards, aListenerThatGoesTakesOnlyItselfAway) {
    MenuGame game;
    game.open(sceneOf<Kitchen>());
    // The second Kitchen is built before the first is replaced, so the first must not clear the
    // pointer that already belongs to its successor.
    game.open(sceneOf<Kitchen>());
    EXPECT_EQ(quenvoRewardListener, game.running<Kitchen>());

    game.open(sceneOf<Layer>());
    EXPECT_EQ(quenvoRewardListener, nullptr);
    // With nobody listening the calls must still be harmless, and the frame must still set
    // LockManage.
    Quenvo::rewardAdLoaded();
    Quenvo::rewardAdFailedToLoad();
    Quenvo::userEarnedReward();
    game.frame();
    EXPECT_TRUE(LockManage);
}

TEST(BannerFit, squashesTheLayerOnceWhenTheBannerArrives) {
    MenuGame game({.window = {1920, 1080}});
    game.launch();
    const Node* layer = game.running<Loading_Screen>();
    game.pass(2.5);
    game.host.answers["bannerHeight"] = "90";
    EXPECT_EQ(layer->box().top(), 768);

    game.pass(0.6);
    game.host.answers["bannerHeight"] = "200";
    game.pass(2);
    EXPECT_NEAR(layer->box().y, 0, 0.001);
    // 90 window pixels are 90 * 768 / 1080 = 64 units, and 768 - 64 = 704. The later answer of 200
    // would give about 626, so this also proves that the height is applied once.
    EXPECT_NEAR(layer->box().top(), 704, 0.001);
    EXPECT_EQ(layer->box().width, 1024);
}

TEST(BannerFit, startsTheMenuMusicOnlyInSilence) {
    MenuGame game;
    game.launch();
    game.pass(2);
    EXPECT_EQ(engine().soundscape.music, "bg_new_one_2.mp3");

    // Clearing the name acts out silence; until then the music from the launch has to be left
    // alone.
    engine().soundscape.music.clear();
    game.pass(1);
    EXPECT_EQ(engine().soundscape.music, "QK_bg.mp3");
    EXPECT_EQ(engine().soundscape.musicVolume, 0.1);
    EXPECT_EQ(engine().soundscape.effectsVolume, 1.2);
}

TEST(Celebration, cheersAndBurstsOverEverythingForAWhile) {
    MenuGame game;
    game.open(sceneOf<Layer>());
    Node& layer = *director().runningScene()->children().front();
    const Sprite* cover = layer.sprite("Level_Screen_bg.png", {.at = kScreenCentre, .z = 1000});
    fullscrnpartical(layer);
    const auto& burst = dynamic_cast<Particles&>(*layer.children().front());

    game.pass(1.4);
    EXPECT_EQ(game.takeSounds(), Texts{"cheer.mp3"});
    EXPECT_TRUE(burst.isEmitting());
    // The last quad drawn lies on top, so the burst must come after a cover placed as high as z
    // 1000.
    EXPECT_NE(engine().draw().quads.back().picture->file, cover->image());
    game.pass(0.2);
    EXPECT_FALSE(burst.isEmitting());
}

}  // namespace
}  // namespace zembrolia

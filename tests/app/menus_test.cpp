// What all the menus have in common: their opening calls, side buttons, icon ad and pulse.

#include <set>

#include "menu_game.h"

namespace zembrolia {
namespace {

constexpr const char* kMore = "Exit_More_Games_New_dunsa.png";
constexpr const char* kVideo = "Youtube_Btn.png";
constexpr const char* kShare = "whatsapp-logo.png";
// Marks the spot of the icon ad. It is kept off the screen while no ad is loaded, yet still takes
// its turn at pulsing.
constexpr const char* kPlaceholder = "PlayArea_adicon_New_dunsa.png";

struct SideButton {
    const char* image;
    Texts calls;
    Texts sounds;
    bool pulses = true;
};

struct Menu {
    const char* name;
    SceneFactory create;
    Texts openingCalls;  ///< Before the icon ad is looked for.
    std::vector<SideButton> sideButtons;
    Vec2 placeholderAt;
    // The ad is 100 by 100 and centred 10 above the placeholder, and the call gives its top left
    // corner with y counted from the top. For the main menu that is 930 - 50 = 880 and 768 - (650
    // + 10) - 50 = 58. The exit dialog's 73.27 becomes 73.
    std::string iconAdCall;
    // Expected in StoreiconadX and StoreiconadY once the ad shows. The level complete screen and
    // the exit dialog leave both at 0.
    Vec2 storedIconAd;
    double pulseInterval = 4;
};

Menu quickPick(const char* name, SceneFactory create) {
    return {name,
            create,
            {"hideBanner"},
            {{kMore, {"moreApps"}, {}},
             {kVideo, {"showVideoSponsorAdsMethod"}, {"button_touch.mp3"}},
             {kShare, {"firebaseEvent(WhatsappClick)", "shareLink"}, {"button_touch.mp3"}}},
            {113, 652},
            "showIconAd(63, 56, 100, 100)",
            {113, 662}};
}

std::vector<Menu> menus() {
    return {
        {"mainMenu",
         mainScreen::createScene,
         {"hideBanner"},
         {{"More_Game_pani_puri.png", {"moreApps"}, {"button_tap_new.mp3"}},
          {kVideo, {"showVideoSponsorAdsMethod"}, {"button_tap_new.mp3"}},
          {kShare, {"shareLink"}, {"button_tap_new.mp3"}}},
         {930, 650},
         "showIconAd(880, 58, 100, 100)",
         {930, 660}},
        {"levelList",
         LevelScreenScrollNew::createScene,
         {"screen(LevelScreenScrollNewScreen)", "showRectangleBanner(4)", kHideIconAd, "hideBanner"},
         {{kMore, {"moreApps"}, {"button_tap_new.mp3"}},
          {kVideo, {"showVideoSponsorAdsMethod"}, {"button_tap_new.mp3"}}},
         {372, 101},
         "showIconAd(322, 607, 100, 100)",
         {372, 111}},
        {"levelComplete",
         LoadingScreen_Complete_New::createScene,
         {"screen(LoadingScreen)", "showRectangleBanner(4)", kHideIconAd, "hideBanner", "interstitialAd"},
         {{kMore, {"moreApps"}, {"button_tap.mp3"}}, {kVideo, {"showVideoSponsorAdsMethod"}, {"button_tap.mp3"}}},
         {625, 480},
         "showIconAd(575, 228, 100, 100)",
         {0, 0}},
        {"exitDialog",
         Exit_PopUp_Ad_View_New::scene,
         {"showRectangleBanner(4)", "hideBanner", kHideIconAd},
         {{kMore, {"moreApps"}, {}, false}, {kVideo, {"showVideoSponsorAdsMethod"}, {"button_tap.mp3"}}},
         {560, 634.728699},
         "showIconAd(510, 73, 100, 100)",
         {0, 0},
         3},
        quickPick("gridOverRecipe", PlayArea_NewScreen::createScene),
        quickPick("gridAtLaunch", UnLockNewLevelScreen::createScene),
    };
}

void PrintTo(const Menu& menu, std::ostream* out) {
    *out << menu.name;
}

class EveryMenu : public testing::TestWithParam<Menu> {
protected:
    Texts openingCallsEndingIn(const std::string& iconAdCall) const {
        // A copy, since menu refers to the shared test parameter. The icon ad comes last in each
        // menu: first the question whether one is loaded, then the call that shows or hides it.
        Texts calls = menu.openingCalls;
        calls.insert(calls.end(), {"isIconLoaded", iconAdCall});
        return calls;
    }

    const Menu& menu = GetParam();
    MenuGame game;
};

TEST_P(EveryMenu, setsItsAdsAndDropsTheRewardListener) {
    // Building a Kitchen makes it the reward listener, so the null check below proves that the
    // menu dropped it, not merely that none was ever set.
    const Kitchen listener;
    game.open(menu.create());
    EXPECT_EQ(game.takeHostCalls(), openingCallsEndingIn(kHideIconAd));
    EXPECT_EQ(quenvoRewardListener, nullptr);
    EXPECT_FALSE(game.find(kPlaceholder)->intersects(Rect{0, 0, 1024, 768}));
    EXPECT_EQ(Vec2(StoreiconadX, StoreiconadY), Vec2());
}

TEST_P(EveryMenu, showsALoadedIconAd) {
    game.host.answers["isIconLoaded"] = "YES";
    game.open(menu.create());
    EXPECT_EQ(game.takeHostCalls(), openingCallsEndingIn(menu.iconAdCall));
    EXPECT_EQ(game.find(kPlaceholder)->position(), menu.placeholderAt);
    EXPECT_EQ(Vec2(StoreiconadX, StoreiconadY), menu.storedIconAd);
}

TEST_P(EveryMenu, sideButtonsWorkEveryTime) {
    game.open(menu.create());
    // The second round catches a button that works only once.
    for (int round = 0; round < 2; ++round) {
        for (const SideButton& button : menu.sideButtons) {
            EXPECT_EQ(game.callsOfTapOn(button.image), button.calls) << button.image;
            EXPECT_EQ(game.takeSounds(), button.sounds) << button.image;
        }
    }
}

TEST_P(EveryMenu, pulsesOneOfItsButtonsAtATime) {
    std::set<std::string> candidates{kPlaceholder};
    for (const SideButton& button : menu.sideButtons) {
        if (button.pulses) candidates.insert(button.image);
    }
    std::set<std::string> seen;
    // Besides counting, this records in seen which images pulsed, for the comparison at the end of
    // the test.
    const auto countPulsing = [&] {
        int count = 0;
        for (const std::string& image : candidates) {
            if (!game.find(image)->isRunningActions()) continue;
            seen.insert(image);
            ++count;
        }
        return count;
    };

    for (int visit = 0; visit < 20; ++visit) {
        game.open(menu.create());
        // Looks just before and just after each pulse is due. With an interval of 4 the looks fall
        // at 0.9, 1.1, 4.9 and 5.1 s, so the pulses start near 1 s and 5 s and the first is over
        // before the second. Twenty visits give 40 pulses, which together must cover all the
        // candidates.
        for (const double pause : {0.9, menu.pulseInterval - 0.2}) {
            game.pass(pause);
            ASSERT_EQ(countPulsing(), 0);
            game.pass(0.2);
            ASSERT_EQ(countPulsing(), 1);
        }
    }
    EXPECT_EQ(seen, candidates);
}

INSTANTIATE_TEST_SUITE_P(Menus, EveryMenu, testing::ValuesIn(menus()), testing::PrintToStringParamName());

/// Where the image is drawn in this frame.
std::vector<Corners> drawnAt(const std::string& image) {
    std::vector<Corners> corners;
    for (const Quad& quad : engine().draw().quads) {
        if (quad.picture->file == image) corners.push_back(quad.corners);
    }
    return corners;
}

// These buttons have no pressed look of their own, so a held finger must not change them.
TEST(Menus, buttonsLookTheSameWhileHeld) {
    const struct {
        const char* menu;
        SceneFactory create;
        std::string image;
    } held[] = {{"levelList", LevelScreenScrollNew::createScene, "level_2_New_dunsa.png"},
                {"levelComplete", LoadingScreen_Complete_New::createScene, "level_1_New_dunsa.png"},
                {"exitDialog", Exit_PopUp_Ad_View_New::scene, "level_1_New_dunsa.png"},
                {"exitDialog", Exit_PopUp_Ad_View_New::scene, kMore},
                {"gridOverRecipe", PlayArea_NewScreen::createScene, "level_1_New_dunsa.png"},
                {"gridOverRecipe", PlayArea_NewScreen::createScene, "PlayArea_close_button_New_dunsa.png"}};
    for (const auto& [menu, create, image] : held) {
        // The brackets build a std::string first; adding the text directly to the char pointer
        // would not compile.
        SCOPED_TRACE(menu + (" " + image));
        MenuGame game;
        game.cover(create);
        game.pass(2);
        const std::vector<Corners> resting = drawnAt(image);
        // Without exactly one drawn image the comparison below could pass on two empty lists.
        ASSERT_THAT(resting, testing::SizeIs(1));

        game.press(Headless::centreOf(game.find(image)));
        game.pass(0.2);
        EXPECT_EQ(drawnAt(image), resting);
    }
}

TEST(MainMenu, playLeadsToADishOnceItHasGrown) {
    MenuGame game;
    game.host.answers["isLoadinterstitialAd"] = "YES";
    game.launch();
    ASSERT_TRUE(game.reaches<mainScreen>());
    // The button has yet to grow when the main menu appears, so this tap must do nothing. The same
    // tap works 2.5 s later.
    EXPECT_EQ(game.callsOfTapOn("Button_zembrolia.png"), Texts{});

    game.pass(2.5);
    // Only the first call is compared, as the level list that opens makes calls of its own. at()
    // throws if there was none.
    EXPECT_EQ(game.callsOfTapOn("Button_zembrolia.png").at(0), kHideIconAd);
    EXPECT_EQ(game.takeSounds(), Texts{"button_tap_new.mp3"});
    ASSERT_TRUE(game.running<LevelScreenScrollNew>());
    // Opened directly, the level list plays QK_bg.mp3; reached from the main menu, it lets the
    // music of the launch play on.
    EXPECT_EQ(engine().soundscape.music, "bg_new_one_2.mp3");

    game.pass(1.5);
    game.tap(game.levelButton(2));
    EXPECT_EQ(game.levelOnScreen(), 2);
    EXPECT_EQ(director().sceneCount(), 1U);
}

}  // namespace
}  // namespace zembrolia

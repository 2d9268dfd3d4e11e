// What all dishes share, tried on each of them.

#include <gmock/gmock.h>

#include <fstream>

#include "app/bridges/quenvo.h"
#include "app/screens/exit_dialog.h"
#include "app/screens/quick_pick.h"
#include "cooks/cook.h"

namespace zembrolia {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

// What differs between the dishes: the name to jump to, the screen name reported to the host, and
// the settings key that remembers the unlocked plates.
struct DishFacts {
    std::string name;
    std::string screenName;
    std::string plateKey;
};

std::vector<DishFacts> dishes() {
    return {
        {"maki", "Recipe2ViewScreen", "Plate_Key"},          {"sushi", "sushiViewScreen", "Plate_Key2"},
        {"rice_balls", "Recipe3ViewScreen", "Plate_Key3"},   {"dumplings", "pelmeniViewScreen", "Plate_Key4"},
        {"paella", "SpanishPaellaViewScreen", "Plate_Key5"}, {"omelette", "TamagoyakiViewScreen", "Plate_Key6"},
        {"puris", "paniPuriViewScreen", "Plate_Key7"},       {"focaccia", "foccaciocakeViewScreen", "Plate_Key8"},
        {"dolma", "DolmaRecipeViewScreen", "Plate_Key9"},
    };
}

class EveryDish : public testing::TestWithParam<DishFacts> {
protected:
    /// Opens the dish anew, in the game that is already running.
    Cook& open() {
        // The old cook goes before the scene it was cooking in is replaced, and the new one is
        // made only when the new dish is there. With a taste of 5 it ends on plate 6, which is one
        // of those that can be locked.
        cook.reset();
        game.jumpTo(GetParam().name);
        return cook.emplace(game, GetParam().name, 5);
    }

    // Plates are numbered from 1. Needs open() to have been called, as it asks the current cook.
    std::vector<int> lockedPlates() const {
        std::vector<int> locked;
        for (int plate = 1; plate <= kPlateCount; ++plate) {
            if (cook->method().plates.thumbs.isLocked(plate)) locked.push_back(plate);
        }
        return locked;
    }

    void SetUp() override { game.launch(); }

    Game game;
    std::optional<Cook> cook;
};

TEST_P(EveryDish, OpensAndIsLeftThroughItsCornerButtons) {
    // Drops the calls made by the launch, so that the exact list below holds only what opening the
    // dish causes.
    game.takeHostCalls();
    const CornerButtons& corners = open().method().corners;
    EXPECT_THAT(game.takeHostCalls(), ElementsAre("screen(" + GetParam().screenName + ")", "bannerHeight",
                                                  "showIconAd(0, 768, 0, 0)", "rectangleBannerHide"));
    EXPECT_NE(quenvoRewardListener, nullptr);

    game.tap(corners.videoButton);
    game.tap(corners.moreGamesButton);
    EXPECT_THAT(game.takeHostCalls(), ElementsAre("showVideoSponsorAdsMethod", "moreApps"));

    // Both screens are left again by their own buttons, and the dish has to survive this: its
    // corner buttons are used afterwards.
    game.tap(corners.playButton);
    ASSERT_TRUE(game.running<PlayArea_NewScreen>());
    game.tap(game.find("PlayArea_close_button_New_dunsa.png"));
    game.tap(corners.levelButton);
    ASSERT_TRUE(game.running<Exit_PopUp_Ad_View_New>());
    game.tap(game.find("Exit_No_New_dunsa.png"));

    // A button is deaf while it wobbles.
    ASSERT_TRUE(game.waitUntil([&] { return corners.videoButton->isRunningActions(); }, 300));
    game.takeHostCalls();
    game.tap(corners.videoButton);
    EXPECT_THAT(game.takeHostCalls(), testing::Not(Contains("showVideoSponsorAdsMethod")));
}

TEST_P(EveryDish, LocksItsPlatesUntilAVideoIsWatched) {
    open();
    EXPECT_THAT(lockedPlates(), IsEmpty()) << "there is no video to watch";
    // The dish is opened once before and once after the host has a video. Only the second time are
    // plates locked, and 7 and 8 stay free even then.
    Quenvo::rewardAdLoaded();
    game.frame();
    open();
    EXPECT_THAT(lockedPlates(), ElementsAre(1, 2, 3, 4, 5, 6, 9, 10));

    ASSERT_TRUE(cook->cookUntil([&] { return cook->isChoosingPlate(); }));
    game.pass(1);
    const Node* lockedPlate = cook->method().plates.thumbs[6];
    const Node* cancel = game.find("Cancel.png");
    const Node* watch = game.find("Watch_AD_Button.png");
    game.tap(lockedPlate);
    game.pass(1.5);
    ASSERT_TRUE(isSeen(cancel));

    // Tapped again while it closes, the pop-up comes back on the screen.
    game.tap(cancel);
    game.tap(lockedPlate);
    game.pass(1.5);
    ASSERT_TRUE(isSeen(watch));

    // A dialog has cleared the listener; two quick taps ask for one video.
    Quenvo::removeQuenvoRewardListener();
    game.takeHostCalls();
    game.tap(watch);
    game.tap(watch);
    EXPECT_THAT(game.takeHostCalls(), Contains("RewardVideoAD").Times(1));
    // A video that fails to load closes the pop-up and unlocks nothing, and the reward below still
    // has to count.
    Quenvo::rewardAdFailedToLoad();
    game.pass(1);
    EXPECT_FALSE(isSeen(watch));
    EXPECT_THAT(lockedPlates(), Contains(6));

    // Only the first of two rewards finds a listener.
    Quenvo::userEarnedReward();
    Quenvo::userEarnedReward();
    // The reward is looked at only after a frame has run.
    game.frame();
    EXPECT_THAT(lockedPlates(), IsEmpty());
    // The 300 a new player starts with and 500 for one video; a second reward taken by mistake
    // would make it 1300.
    EXPECT_EQ(settings::getInt("TotalGameCoin"), 800);
    EXPECT_TRUE(settings::getBool(GetParam().plateKey));
    ASSERT_TRUE(cook->finish());
    EXPECT_EQ(whichDish, 6);
    // The unlocked plate was served without being charged for.
    EXPECT_EQ(coinVar, 800);

    open();
    EXPECT_THAT(lockedPlates(), IsEmpty());
}

/// A settings file in which the balance was damaged into a debt.
class EveryDishInDebt : public testing::TestWithParam<DishFacts> {
protected:
    // Runs while the members are being initialised, so the file is there before the game launches.
    // The stream is a temporary and is closed at the end of its statement, before the options are
    // returned.
    static HeadlessOptions inDebt(const StoredSettings& stored) {
        std::ofstream(stored.options().settings) << R"({"OnceCoinboolset": true, "TotalGameCoin": -5})";
        return stored.options();
    }

    // Has to stay above the game, whose initialiser uses it.
    const StoredSettings stored;
    Game game{inDebt(stored)};
};

TEST_P(EveryDishInDebt, IsStillFinishedOnAPlate) {
    game.launch();
    EXPECT_THAT(game.takeProblems(), ElementsAre(testing::HasSubstr("TotalGameCoin")));
    game.jumpTo(GetParam().name);
    Cook cook(game, GetParam().name, 5);
    // The debt must not block the plate: the cook still gets plate 6, and no pop-up sound is heard
    // on the way.
    ASSERT_TRUE(cook.finish());
    EXPECT_EQ(whichDish, 6);
    EXPECT_THAT(game.takeSounds(), testing::Not(Contains("pop_up_open.mp3")));
}

// GoogleTest accepts only letters, digits and underscores here, which the dish names have to keep
// to.
const auto kDishName = [](const auto& row) { return row.param.name; };
INSTANTIATE_TEST_SUITE_P(Shared, EveryDish, testing::ValuesIn(dishes()), kDishName);
INSTANTIATE_TEST_SUITE_P(Shared, EveryDishInDebt, testing::ValuesIn(dishes()), kDishName);

}  // namespace
}  // namespace zembrolia

/*
 * Checks the focaccia recipe where the child's finger can go wrong: hints, used eggs, interrupted
 * mixing, a knife or net let go too early, and buttons that lie over each other. The cook plays up
 * to a named move and the finger takes over from there. Most checks read the state of a single
 * tool, where Armed means that it can be picked up and Busy that it is in use or on its way.
 */
#include "recipes/focaccia/focaccia.h"

#include "recipes/kitchen.h"

namespace zembrolia {
namespace {

using Tool = foccacio_cake::Tool;
using Scoop = foccacio_cake::Scoop;

TEST(Cook, focaccia) {
    cookWithEveryTaste("focaccia");
}

TEST(Toddler, focaccia) {
    cookWithToddler("focaccia");
}

struct Focaccia : testing::Test, Kitchen<foccacio_cake> {
    Focaccia() : Kitchen("focaccia") {}

    const Node* hand = dish.hand->hintHand;
};

TEST_F(Focaccia, SlidingHintsShowTheWay) {
    // The state is held by reference and the value by copy, so each condition compares the dish as
    // it is when asked.
    const auto is = [](const auto& state, auto value) { return [&state, value] { return state == value; }; };
    // A tool that has missed is busy too, but only until it is home.
    const auto staysAt = [this](const auto& state, auto value) {
        // The order matters: time passes only if the state holds already, and then it has to hold
        // still. A tool that missed is home within the 0.6 s and fails the second look.
        return [this, &state, value] { return state == value && (game.pass(0.6), state == value); };
    };
    const auto isUsed = [&](const Tool& state) { return staysAt(state, Tool::Busy); };
    // Follows the order of the recipe. The egg stands here twice because there are two to add,
    // each with its own hint.
    expectHintsToWork(cook, {{"flour", hand, isUsed(dish.flourState)},
                             {"salt", hand, isUsed(dish.saltState)},
                             {"sugar", hand, isUsed(dish.sugarState)},
                             {"oil the flour", hand, isUsed(dish.oilState)},
                             {"egg", hand, isUsed(dish.eggState)},
                             {"egg", hand, isUsed(dish.eggState)},
                             {"mix", hand, [&] { return dish.progressBar->percent() > 0; }},
                             {"dough to tray", hand, isUsed(dish.trayState)},
                             {"tomato to board", hand, isUsed(dish.tomato.boardState)},
                             {"leaves to board", hand, isUsed(dish.leaves.boardState)},
                             {"onion to board", hand, isUsed(dish.onion.boardState)},
                             {"oil the pan", hand, isUsed(dish.fryOilState)},
                             {"fry tomato", hand, isUsed(dish.tomato.fryState)},
                             {"scoop tomato", hand, is(dish.tomato.scoopState, Scoop::Full)},
                             {"spread tomato", hand, isUsed(dish.tomato.toppingState)},
                             {"tray in", hand, is(dish.ovenDoorState, foccacio_cake::Door::TrayInside)},
                             {"tray out", hand, staysAt(dish.ovenTrayState, foccacio_cake::Tray::BusyBaked)},
                             {"onto the plate", hand, isUsed(dish.cakeState)}});
}

TEST_F(Focaccia, PulsingHintsPointAtWhatToTap) {
    for (const char* move : {"press", "dimple", "nut bowl", "light the stove", "open the oven", "close the oven",
                             "bake", "open it again"}) {
        SCOPED_TRACE(move);
        ASSERT_TRUE(cook.cookUntilDue(move));
        game.pass(0.4);
        ASSERT_TRUE(isSeen(hand));
        // Forgets earlier sounds, so that the one found below was made by this tap.
        game.takeSounds();
        finger.tap(finger.tipOf(hand));
        EXPECT_THAT(game.takeSounds(), testing::Contains(testing::AnyOf("button_tap_new.mp3", "ovenopen copy.mp3")));
    }
}

TEST_F(Focaccia, AUsedEggCannotBeTakenAgain) {
    ASSERT_TRUE(cook.cookUntilDue("egg"));
    cook.makeMove();
    ASSERT_TRUE(cook.cookUntilDue("egg"));
    // The cook has used this egg for the first move. Pressing it again must not pick it up, so the
    // state stays Armed for the egg that is left.
    finger.press(dish.eggs[1]);
    EXPECT_EQ(dish.eggState, Tool::Armed);
}

TEST_F(Focaccia, MixingCountsMovesInTheBowlAndSurvivesLettingGo) {
    const auto mixAt = [&](Vec2 at, int moves) {
        finger.press(dish.mixer);
        // Goes to and fro between two neighbouring points, so that each move after the first
        // changes the position yet stays on the same side of the bowl's edge.
        for (int move = 0; move < moves; ++move) game.move(at + Vec2{move % 2, 0});
        finger.release();
        game.pass(0.6);
    };
    ASSERT_TRUE(cook.cookUntilDue("mix"));
    mixAt({500, 430}, 100);
    mixAt({650, 430}, 100);
    // With the first bout this makes 198 moves in the bowl, one short of the end. The 100 moves at
    // x 650 must not count, or the mixer would have finished here.
    mixAt({500, 430}, 98);
    EXPECT_EQ(dish.mixerState, foccacio_cake::Mixer::Armed);
    mixAt({500, 430}, 1);
    EXPECT_EQ(dish.mixerState, foccacio_cake::Mixer::Finished);
}

TEST_F(Focaccia, AKnifeOnItsWayHomeCutsNothing) {
    ASSERT_TRUE(cook.cookUntilDue("cut tomato"));
    // A tap picks the knife up and lets it go at once, so it is flying home during the stroke that
    // follows. That stroke must neither cut the tomato nor keep the cook from finishing.
    finger.tap(dish.knife);
    finger.press(kScreenCentre);
    game.move(kScreenCentre + Vec2{5, 0});
    finger.release();
    game.pass(1.5);
    EXPECT_FALSE(isSeen(dish.tomatoHalves[1]));
    EXPECT_TRUE(cook.finish());
}

TEST_F(Focaccia, TheOnionKnifeCanBeTakenOnlyOnceItIsHome) {
    ASSERT_TRUE(cook.cookUntilDue("cut onion"));
    const Vec2 home = dish.knife->position();
    cook.makeMove();
    ASSERT_TRUE(cook.cookUntilDue("cut onion"));
    // The second cut is due only with the knife exactly back in place; if it were due earlier, the
    // knife could be caught in flight.
    EXPECT_EQ(dish.knife->position(), home);
}

TEST_F(Focaccia, AHalfFullNetSpillsBackIntoThePan) {
    ASSERT_TRUE(cook.cookUntilDue("scoop tomato"));
    finger.press(dish.net);
    finger.slideTo(Vec2{250, 300});
    // Makes sure that the net has caught something, as the checks after the release would
    // otherwise prove nothing.
    ASSERT_GT(dish.repeatCount, 0);
    finger.release();
    EXPECT_EQ(dish.repeatCount, 0);
    // Pieces are numbered from 1. Letting go puts them back at once, with no time passing in
    // between.
    for (int i = 1; i <= foccacio_cake::kPieces; ++i) {
        EXPECT_FALSE(foccacio_cake::isCaught(dish.tomato.fry[i]));
        EXPECT_EQ(dish.tomato.fry[i]->position(), dish.tomato.fryHomes[i]);
    }
}

TEST_F(Focaccia, DoneIsFinalAndTheHiddenButtonsOverItAreDeaf) {
    ASSERT_TRUE(cook.cookUntilDue("done"));
    const Vec2 done = dish.plates->doneButton->position();
    // The test rests on this overlap: the tap on the done button also falls on the video button,
    // which must ignore it and be seen again once serving is over.
    ASSERT_TRUE(dish.corners->videoButton->contains(done));
    game.takeHostCalls();
    finger.tap(dish.plates->plateThumbs[2]);
    finger.tap(done);
    game.pass(1.1);
    EXPECT_THAT(game.takeHostCalls(), testing::Not(testing::Contains("showVideoSponsorAdsMethod")));
    EXPECT_EQ(dish.servingPlate->image(), "Dish_use2_foccacio_cake.png");
    EXPECT_FALSE(isSeen(dish.plates->doneButton));
    EXPECT_TRUE(isSeen(dish.corners->videoButton));
}

}  // namespace
}  // namespace zembrolia

/*
 * Plays the rice balls recipe and checks mainly the awkward moments: a second meat chosen at the
 * last instant, slices caught while sliding, and a torch taken on its way. The cook stops at a
 * named move or condition and the test adds its own touches. Some tests then cook on, since a
 * wrong touch may show its effect several steps later.
 */
#include "recipes/rice_balls/rice_balls.h"

#include "recipes/kitchen.h"

namespace zembrolia {
namespace {

using Step = Recipe3::Step;

TEST(Cook, rice_balls) {
    cookWithEveryTaste("rice_balls");
}

TEST(Toddler, rice_balls) {
    cookWithToddler("rice_balls");
}

struct RiceBalls : testing::Test, Kitchen<Recipe3> {
    RiceBalls() : Kitchen("rice_balls") {}
};

TEST_F(RiceBalls, HintsShowTheWay) {
    expectHintsToWork(cook, {{"meat to board", dish.hintHand, [&] { return dish.chosenMeatCopy != 0; }}});

    // The hint for the cut is followed with a tap at the fingertip, so it is checked here by
    // itself and splits the list of cases in two.
    ASSERT_TRUE(cook.cookUntilDue("cut"));
    ASSERT_TRUE(game.waitUntil([&] { return isSeen(dish.hintHand); }, 2));
    finger.tap(finger.tipOf(dish.hintHand));
    EXPECT_EQ(dish.step, Step::Busy);

    expectHintsToWork(cook, {{"scoop rice", dish.hintHand, [&] { return dish.step == Step::AwaitFullSpoon; }},
                             {"rice to hand", dish.hintHand, [&] { return dish.step == Step::Busy; }},
                             {"slice to ball", dish.hintHand, [&] { return dish.placedSlices == 1; }},
                             {"sear", dish.hintHand, [&] { return dish.progressBar->percent() > 0; }}});
}

TEST_F(RiceBalls, TheMeatCookedIsTheLastThatLandedNotTheLastTouched) {
    ASSERT_TRUE(cook.cookUntilDue("meat done"));
    finger.drag(dish.meatIcons[4], dish.meatBoard);
    game.pass(2);
    // This tap touches meat 2 but does not bring it to the board. The pictures below therefore
    // carry 4, the meat that landed, while whichRosted holds 2, the one touched last.
    finger.tap(dish.meatIcons[2]);
    game.pass(2);
    finger.tap(dish.doneButton);
    game.pass(1);
    ASSERT_TRUE(cook.cookUntilDue("sear"));
    EXPECT_EQ(dish.meatPieces[4]->image(), "meat4_animation05.png");
    EXPECT_EQ(dish.searOverlays[1]->image(), "4_coock_on_rise.png");
    EXPECT_EQ(whichRosted, 2);
}

TEST_F(RiceBalls, DoneWhileASecondMeatLandsIsFinal) {
    ASSERT_TRUE(cook.cookUntilDue("meat done"));
    finger.press(dish.meatIcons[2]);
    game.pass(0.2);
    game.move({300, 300});
    finger.release();
    finger.tap(dish.doneButton);
    ASSERT_TRUE(cook.cookUntilDue("cut"));
    EXPECT_FALSE(isSeen(dish.meatBoardCover));
    ASSERT_TRUE(cook.cookUntil([&] { return cook.isNextUp(); }));
    game.pass(3);
    EXPECT_FALSE(isSeen(dish.knife));
}

TEST_F(RiceBalls, TheShrinkingMeatsCannotBeTaken) {
    ASSERT_TRUE(cook.cookUntilDue("meat done"));
    finger.tap(dish.doneButton);
    // The meats are still shrinking 0.12 seconds after done, and the tap on 3 must leave the
    // choice at 1.
    game.pass(0.12);
    finger.tap(dish.meatIcons[3]);
    ASSERT_TRUE(cook.cookUntilDue("cut"));
    EXPECT_EQ(dish.chosenMeat, 1);
    EXPECT_FALSE(isSeen(dish.doneButton));
}

TEST_F(RiceBalls, DoneLeavesEvenRightAfterATapOnAMeat) {
    ASSERT_TRUE(cook.cookUntilDue("meat done"));
    finger.tap(dish.meatIcons[3]);
    finger.tap(dish.doneButton);
    game.pass(2);
    EXPECT_FALSE(isSeen(dish.doneButton));
}

TEST_F(RiceBalls, APlacedSliceCannotBeTakenAgain) {
    ASSERT_TRUE(cook.cookUntil([&] { return dish.placedSlices == 1 && dish.step == Step::AwaitSlice; }));
    finger.drag(dish.ballSlices[1], dish.riceBalls[2]);
    EXPECT_EQ(dish.placedSlices, 1);
}

TEST_F(RiceBalls, ASliceCaughtAsItSlidesInGoesBackToTheDish) {
    const Sprite* slice = dish.rawSlices[1];
    const Vec2 edge{1020, 224};
    // Waits until the slice covers the point and not just until it is seen, so the press lands on
    // it.
    ASSERT_TRUE(cook.cookUntil([&] { return slice->contains(edge); }));
    finger.press(edge);
    ASSERT_EQ(dish.step, Step::HoldSlice);
    finger.release();
    game.pass(2);
    EXPECT_TRUE(dish.ballDish->contains(slice->position()));
    EXPECT_TRUE(isSeen(slice));
}

TEST_F(RiceBalls, ATorchCaughtOnItsWayBackStaysInTheHand) {
    ASSERT_TRUE(cook.cookUntilDue("sear"));
    finger.drag(dish.torch, {700, 500});
    game.pass(0.5);
    finger.press(dish.torch);
    finger.slideTo({800, 400});
    // Leaves time for the return that was cut short; had it gone on, the lit torch would not still
    // be where the finger is.
    game.pass(1.5);
    EXPECT_TRUE(isSeen(dish.litTorch));
    EXPECT_EQ(dish.litTorch->position(), (Vec2{800, 400}));
    EXPECT_FALSE(isSeen(dish.torch));
    EXPECT_FALSE(dish.hintHand->isRunningActions());
}

TEST_F(RiceBalls, ATorchTakenAsItArrivesLeavesNoHintOrLoopBehind) {
    ASSERT_TRUE(cook.cookUntil([&] { return isSeen(dish.torch); }));
    finger.press(dish.torch);
    for (const Sprite* slice : dish.ballSlices) {
        // The finger works 156 to the side of each slice and rubs over a width of 20 until that
        // slice is hidden. It is not released before the last slice is done.
        const Vec2 grip = slice->position() + Vec2{156, 0};
        finger.rub(grip, grip + Vec2{20, 0}, [=] { return !isSeen(slice); });
    }
    finger.release();
    ASSERT_EQ(dish.step, Step::Seared);
    EXPECT_FALSE(dish.hintHand->isRunningActions());
    EXPECT_TRUE(std::ranges::none_of(engine().soundscape.effects, &Effect::loops));
}

}  // namespace
}  // namespace zembrolia

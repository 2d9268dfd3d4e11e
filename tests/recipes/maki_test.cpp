/*
 * Plays the maki recipe with a simulated finger and a simulated clock, then checks what is on the
 * screen and which step the recipe has reached. The cook plays up to a named move or a condition,
 * the test then takes over with its own touches, and game time is let pass before most results are
 * read. That order matters: touches made before the cook has stopped, or positions read while
 * things still move, would test something else.
 */
#include "recipes/maki/maki.h"

#include "recipes/kitchen.h"

namespace zembrolia {
namespace {

using Step = Recipe2::Step;

TEST(Cook, maki) {
    cookWithEveryTaste("maki");
}

TEST(Toddler, maki) {
    cookWithToddler("maki");
}

struct Maki : testing::Test, Kitchen<Recipe2> {
    Maki() : Kitchen("maki") {}
};

TEST_F(Maki, HintsShowTheWay) {
    expectHintsToWork(cook, {{"sheet to board", dish.hintHand, [&] { return dish.step == Step::AwaitScissors; }},
                             {"cut along the line", dish.hintHand, [&] { return dish.cutCount == 1; }},
                             {"rice to hand", dish.hintHand, [&] { return dish.step == Step::AwaitRollingSheet; }},
                             {"top a roll", dish.hintHand, [&] { return dish.toppedRolls == 1; }}});
}

TEST_F(Maki, ASheetCaughtOnItsWayHomeStillLandsOnTheBoard) {
    ASSERT_TRUE(cook.cookUntilDue("sheet to board"));
    finger.drag(dish.noriBoxLid, {0, 250});
    game.pass(0.1);
    finger.tap({300, 250});
    game.pass(2);
    EXPECT_EQ(dish.noriSheet->position(), (Vec2{304, 263}));
}

TEST_F(Maki, QuickTapsLeaveNoHandOrDishBehind) {
    ASSERT_TRUE(cook.cookUntil([&] { return dish.step == Step::AwaitRollingSheet && isSeen(dish.rollingSheet); }));
    finger.tap(dish.rollingSheet);
    ASSERT_TRUE(cook.cookUntilDue("tighten"));
    EXPECT_FALSE(isSeen(dish.pointerHand));
    EXPECT_FALSE(isSeen(dish.pieceDish));

    while (dish.step != Step::AwaitSpoon && game.now() < 100) finger.tap(dish.rolls[1]);
    game.pass(1);
    EXPECT_FALSE(isSeen(dish.pointerHand));
}

TEST_F(Maki, TheArrowsShakeAboutTheirOwnPlaceRollAfterRoll) {
    double farthest = 0;
    // The callback holds references to the locals of this test, so it is cleared once the last tap
    // is made.
    game.afterFrame = [&] {
        for (const auto& [arrow, place] :
             {std::pair{dish.arrowLeft, Recipe2::kArrowLeft}, std::pair{dish.arrowRight, Recipe2::kArrowRight}}) {
            if (isSeen(arrow)) farthest = std::max(farthest, distance(arrow->position(), place));
        }
    };
    // Each tap comes while the arrow is part way through a shake.
    for (int taps = 0; taps < Recipe2::kRolls * Recipe2::kTapsPerRoll; ++taps) {
        ASSERT_TRUE(cook.cookUntilDue("tighten"));
        game.pass(0.35);
        finger.tap(dish.rolls[dish.rollIndex]);
    }
    game.afterFrame = nullptr;
    EXPECT_LE(farthest, 5);
}

TEST_F(Maki, ABowlCannotBeTakenOnItsWayHome) {
    ASSERT_TRUE(cook.cookUntilDue("top a roll"));
    const Sprite* bowl = dish.toppingThumbs[2];
    const Vec2 home = bowl->position();
    finger.drag(bowl, {850, 100});
    // The second drag starts 0.2 seconds into the way home. The bowl must ignore it and be exactly
    // home a second later.
    game.pass(0.2);
    finger.drag(bowl, {200, 100});
    game.pass(1);
    EXPECT_EQ(bowl->position(), home);
}

TEST_F(Maki, ALaterToppingReplacesTheFirstAndDoneNeedsAllFour) {
    ASSERT_TRUE(cook.cookUntilDue("top a roll"));
    // All four toppings go to roll 2 in turn, so slot 2 ends at 4 and the others stay 0. That is
    // one topped roll, which must not bring out the done button.
    for (const int number : {1, 2, 3, 4}) {
        finger.press(dish.toppingThumbs[number]);
        finger.slideTo({850, 430});
        finger.slideTo(dish.toppingHitBoxes[2]);
        finger.release();
        game.pass(1);
    }
    EXPECT_THAT(topping, testing::ElementsAre(0, 0, 4, 0, 0));
    EXPECT_EQ(dish.toppingCopies[2]->image(), "item_use_04.png");
    EXPECT_FALSE(isSeen(dish.toppingDoneButton));
}

TEST_F(Maki, DoneInTheMiddleOfServingIsFinal) {
    ASSERT_TRUE(cook.cookUntilDue("done"));
    finger.tap((*dish.plateThumbs)[2]);
    finger.tap(dish.doneButton);
    game.pass(1);
    EXPECT_EQ(dish.plateGate, PlateGate::Finished);
}

}  // namespace
}  // namespace zembrolia

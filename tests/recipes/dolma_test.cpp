/*
 * Plays the dolma recipe through its cook and finger and checks hints, dragging and counting. A
 * test lets the cook play on until a named move is due, makes that move itself with the finger,
 * and then reads the step, positions and counters of the dish. The cook only goes forward, so
 * moves listed in one test have to follow the order of the recipe.
 */
#include "recipes/dolma/dolma.h"

#include "recipes/kitchen.h"

namespace zembrolia {
namespace {

using Step = DolmaRecipe::Step;
using testing::ElementsAre;
using testing::IsEmpty;

TEST(Cook, dolma) {
    cookWithEveryTaste("dolma");
}

TEST(Toddler, dolma) {
    cookWithToddler("dolma");
}

struct Dolma : testing::Test, Kitchen<DolmaRecipe> {
    Dolma() : Kitchen("dolma") {}

    /// Presses on something that is sliding in from the right, as soon as its edge shows.
    void catchAtTheEdge(const Node* node) {
        // Once the left edge is below 1015, a press at 1020 lands on the node while most of its
        // way is still to come.
        ASSERT_TRUE(cook.cookUntil([=] { return node->isShowing() && node->box().x < 1015; }));
        ASSERT_TRUE(node->isRunningActions());
        finger.press({1020, node->position().y});
    }
};

TEST_F(Dolma, HintsShowTheWay) {
    const auto expectHint = [&](const std::string& move) {
        SCOPED_TRACE(move);
        ASSERT_TRUE(cook.cookUntilDue(move));
        // Remembered before the move, with old sounds dropped, so that what is checked below comes
        // from following the hint.
        const Step waiting = dish.step;
        game.takeSounds();
        finger.followHint(dish.hintHand);
        EXPECT_THAT(game.takeSounds(), testing::Contains("tool_pick_up.mp3"));
        game.pass(0.7);
        // A move that has to be repeated, such as washing the leaves one by one, may leave the
        // step as it is; then the count of 1 shows that it worked.
        EXPECT_TRUE(dish.step != waiting || dish.repeatCount == 1);
    };
    for (const char* move : {"tomato to board", "slice tomato", "dice tomato", "onion to board", "slice onion",
                             "dice onion", "leek to board", "slice leek", "meat to board", "slice meat"}) {
        expectHint(move);
    }
    for (const char* move :
         {"meat to mincer", "squeeze lemon", "oil", "onion to pan", "tomato to pan", "leek to pan", "rice",
          "chopsticks to rice", "juice", "mince to pan", "salt", "pepper", "ketchup", "water", "wash a leaf"}) {
        expectHint(move);
    }
    // The tongs get their hint only after a miss.
    ASSERT_TRUE(cook.cookUntilDue("lift out leaves"));
    finger.tap(dish.tongs);
    for (const char* move : {"lift out leaves", "fill the leaf", "line the pan", "roll to pan"}) expectHint(move);
    // Each time the tongs are let go at the plate, the hand leads from their home to a roll that is left.
    do {
        // Each round lifts out one roll, and the loop ends when none is marked Free any more.
        expectHint("lift out rolls");
        ASSERT_EQ(dish.step, Step::CarryDolmas);
    } while (std::ranges::count(dish.cookedDolmas, DolmaRecipe::Mark::Free, DolmaRecipe::markOf) > 0);
}

TEST_F(Dolma, TheHoppingHandPointsAtWhatToTap) {
    for (const char* move : {"mince", "light the stove", "relight the stove", "roll"}) {
        ASSERT_TRUE(cook.cookUntilDue(move));
        ASSERT_TRUE(game.waitUntil([&] { return isSeen(dish.hintHand); }, 1)) << move;
        game.pass(0.25);
        // Taps where the hand's tip is and not on the object, so a hand that points beside its
        // target fails.
        finger.tap(finger.tipOf(dish.hintHand));
        EXPECT_FALSE(isSeen(dish.hintHand)) << move;
    }
}

TEST_F(Dolma, AToolCaughtSlidingInStaysInTheHand) {
    catchAtTheEdge(dish.chopsticksThumb);
    game.move({900, 600});
    // Long enough for the slide to pull the tool out of the hand if picking it up had not stopped
    // it.
    game.pass(1);
    EXPECT_EQ(dish.chopsticksThumb->position(), (Vec2{900, 600}));
}

TEST_F(Dolma, WhatIsCaughtSlidingInAndLetGoComesToRestInReach) {
    const std::vector<std::pair<const Node*, Vec2>> cases{{dish.oilThumb, {942, 156}},
                                                          {dish.dirtyLeaves[4], {864, 105}}};
    for (const auto& [node, home] : cases) {
        catchAtTheEdge(node);
        // Read while the thing is held. After letting go, the dish has to wait in the step from
        // which the same thing can be picked up again.
        const Step held = dish.step;
        finger.release();
        game.pass(1);
        EXPECT_EQ(held, DolmaRecipe::holding(dish.step));
        EXPECT_EQ(node->position(), home);
        EXPECT_TRUE(isSeen(node));
    }
}

TEST_F(Dolma, StirringGoesOnWhereItWasLeftAndEndsOnTheTwoHundredthMove) {
    ASSERT_TRUE(cook.cookUntilDue("stir rice"));
    EXPECT_THAT(game.soundingLoops(), IsEmpty());
    ASSERT_GT(dish.repeatCount, 0);

    finger.press({500, 300});
    // Carries on from the moves already counted and stops at 199, which is 99.5 percent of 200.
    // The last one is at (199, 300), and the chopsticks are held (83, 184) away from the finger,
    // at (282, 484).
    for (int move = dish.repeatCount + 1; move < 200; ++move) game.move({move, 300});
    EXPECT_EQ(dish.chopsticksHeld->position(), (Vec2{282, 484}));
    EXPECT_EQ(dish.progressBar->percent(), 99.5);
    EXPECT_THAT(game.soundingLoops(), ElementsAre("bowl_mix_new.mp3"));
    game.move({500, 300});
    EXPECT_EQ(dish.step, Step::Busy);
    EXPECT_THAT(game.soundingLoops(), IsEmpty());
}

TEST_F(Dolma, ALeafCaughtInMidDiveCountsOnceAndStillLands) {
    ASSERT_TRUE(cook.cookUntilDue("wash a leaf"));
    const Sprite* leaf = dish.dirtyLeaves[4];
    finger.drag(leaf, dish.panWater);
    ASSERT_TRUE(leaf->isRunningActions());
    // The second drag catches the leaf while the first dive is still running; a count of 2 would
    // leave another leaf unwashed.
    finger.drag(leaf, dish.panWater);
    game.pass(1);
    EXPECT_EQ(dish.repeatCount, 1);
    EXPECT_EQ(leaf->position(), (Vec2{497, 358}));
}

TEST_F(Dolma, NoTapBothChoosesAPlateAndEndsTheDish) {
    // With no overlap between the areas, one touch cannot hit both a plate and the button.
    for (const Sprite* thumb : *dish.plateThumbs) EXPECT_FALSE(thumb->intersects(dish.doneButton));
}

}  // namespace
}  // namespace zembrolia

/*
 * Plays the sushi recipe and checks pouring, mixing, laying a filling and serving, above all when
 * things are caught while they move. The cook, or a wait on the clock, brings the dish to the
 * moment wanted; the test then moves the finger and reads steps, sounds, shadows and positions.
 * Tools and pieces have fixed places, so exact positions are compared once they have had time to
 * settle.
 */
#include "recipes/sushi/sushi.h"

#include "recipes/kitchen.h"

namespace zembrolia {
namespace {

using Step = sushi::Step;

TEST(Cook, sushi) {
    cookWithEveryTaste("sushi");
}

TEST(Toddler, sushi) {
    cookWithToddler("sushi");
}

struct Sushi : testing::Test, Kitchen<sushi> {
    Sushi() : Kitchen("sushi") {}

    /// Takes a thing, brings it to `target` in a single frame and lets go.
    void snatch(const Node* node, Vec2 target) {
        finger.press(node);
        game.move(target);
        finger.release();
    }
};

TEST_F(Sushi, HintsShowTheWay) {
    expectHintsToWork(cook, {{"pour sugar", dish.hintHand, [&] { return dish.step == Step::AwaitCapOff; }},
                             {"pour vinegar", dish.hintHand, [&] { return dish.step == Step::AwaitCapOn; }}});
    // The mixing spoon gets its hint only after a miss.
    ASSERT_TRUE(cook.cookUntilDue("mix"));
    finger.tap(dish.mixingSpoon);
    expectHintsToWork(cook, {{"mix", dish.hintHand, [&] { return dish.progressBar->percent() > 0; }},
                             {"sheet to mat", dish.hintHand, [&] { return dish.step == Step::AwaitSpoon; }},
                             {"scoop rice", dish.hintHand, [&] { return dish.step == Step::AwaitFullSpoon; }},
                             {"lay carrot", dish.hintHand, [&] { return dish.carrot.isLaid(1); }}});
}

TEST_F(Sushi, AMissedPourLeavesNoLoopBehind) {
    for (const auto& [move, tool] : {std::pair{"pour sugar", dish.sugar}, {"pour vinegar", dish.vinegarBottle}}) {
        ASSERT_TRUE(cook.cookUntilDue(move));
        // A tap takes the tool and lets it go without reaching the bowl, which makes it a missed
        // pour.
        finger.tap(tool);
        EXPECT_TRUE(std::ranges::none_of(engine().soundscape.effects, &Effect::loops)) << move;
    }
}

TEST_F(Sushi, WhatIsCaughtAsItSlidesInStillPoursOverTheBowl) {
    for (const auto& [tool, overBowl] : {std::pair{dish.sugar, Vec2{560, 439}}, {dish.vinegarBottle, Vec2{670, 398}}}) {
        ASSERT_TRUE(game.waitUntil([&] { return isSeen(tool); }, 10));
        finger.press(finger.middleOf(tool) - Vec2{30, 0});
        game.move({430, 230});
        finger.release();
        game.pass(1);
        EXPECT_EQ(tool->position(), overBowl);
        // After the sugar this tap takes the cap off so that the vinegar can be poured; after the
        // vinegar it is the turn of the cap to go back on.
        finger.tap(dish.capHitBox);
        game.pass(4);
    }
}

TEST_F(Sushi, NoHandPointsAtACapThatIsAlreadyOff) {
    ASSERT_TRUE(cook.cookUntil([&] { return dish.step == Step::AwaitCapOff; }));
    finger.tap(dish.capHitBox);
    game.pass(10);
    EXPECT_FALSE(isSeen(dish.pointerHand));
}

TEST_F(Sushi, TheHundredthStirEndsTheMixingAndLeavesNothingOnTheTable) {
    // At the right of the bowl, where stirring does not cover the puddle of vinegar.
    const auto stir = [&](int times) {
        finger.press(dish.mixingSpoon);
        for (int i = 0; i < times; ++i) game.move({540.0 + i % 2, 300});
    };
    ASSERT_TRUE(cook.cookUntilDue("mix"));
    // 60 and 39 stirs make 99, with a release between them that must not reset the count, and the
    // spoon is still held. The single move to 545 is the hundredth and ends the mixing.
    stir(60);
    finger.release();
    stir(39);
    EXPECT_EQ(dish.step, Step::HoldMixingSpoon);
    game.move({545, 300});
    EXPECT_EQ(dish.step, Step::AwaitLid);

    game.pass(4);
    EXPECT_FALSE(isSeen(dish.vinegarInBowl));
    EXPECT_FALSE(isSeen(dish.spoonShadow));
}

TEST_F(Sushi, ASpoonCaughtAsItArrivesGetsItsShadowBack) {
    ASSERT_TRUE(cook.cookUntil([&] { return isSeen(dish.mixingSpoon); }));
    finger.tap(dish.mixingSpoon);
    game.pass(1);
    EXPECT_TRUE(isSeen(dish.spoonShadow));
    EXPECT_EQ(dish.spoonShadow->position(), dish.mixingSpoon->position());
}

TEST_F(Sushi, AFillingCaughtInFlightStillReturnsToItsDishAndLandsStraight) {
    ASSERT_TRUE(cook.cookUntilDue("lay carrot"));
    const Sprite* piece = dish.carrot.pieces[1];
    const Vec2 home = piece->position();
    snatch(piece, {900, 450});
    // The second snatch catches the piece on its flight home from the first.
    snatch(piece, {900, 450});
    game.pass(1);
    EXPECT_EQ(piece->position(), home);
    // The piece may have made whole turns on its way, so 360 counts as straight here.
    EXPECT_EQ(std::fmod(piece->rotation(), 360), 0);

    snatch(piece, {900, 450});
    snatch(piece, {205, 103});
    game.pass(1);
    // Let go at x 205, the piece settles on its spot at 200, and once laid its rotation must be
    // exactly 0.
    EXPECT_EQ(piece->position(), (Vec2{200, 103}));
    EXPECT_EQ(piece->rotation(), 0);
}

TEST_F(Sushi, DoneInTheMiddleOfServingIsFinal) {
    ASSERT_TRUE(cook.cookUntilDue("done"));
    finger.tap((*dish.plateThumbs)[2]);
    finger.tap(dish.doneButton);
    game.pass(1);
    EXPECT_EQ(dish.plateGate, PlateGate::Finished);
}

}  // namespace
}  // namespace zembrolia

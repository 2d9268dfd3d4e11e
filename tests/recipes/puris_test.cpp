/*
 * Plays the puris recipe through its hints, taps, stirring and filling, and checks that
 * interrupted or doubled actions leave it in order. The cook stops at a named move, the test
 * touches the dish itself, and the step, opacities and positions are read afterwards. Two hands
 * are involved: hintHand leads the moves in the list of hints, and tapHand marks a place to tap.
 */
#include "recipes/puris/puris.h"

#include "recipes/kitchen.h"

namespace zembrolia {
namespace {

using Step = paniPuri::Step;

TEST(Cook, puris) {
    cookWithEveryTaste("puris");
}

TEST(Toddler, puris) {
    cookWithToddler("puris");
}

struct Puris : testing::Test, Kitchen<paniPuri> {
    Puris() : Kitchen("puris") {}

    // Accepts the given step or a later one, so the condition still holds if the dish has moved on
    // before it is read. This relies on the Step values being declared in the order of cooking.
    std::function<bool()> reaches(Step step) const {
        return [this, step] { return dish.step >= step; };
    }
};

TEST_F(Puris, HintsShowTheWay) {
    const Node* hand = dish.hintHand;
    const auto isStirring = [&] { return dish.progressBar->percent() > 0; };
    expectHintsToWork(cook, {{"pin to dough", hand, reaches(Step::AwaitRolling)},
                             {"cut a round", hand, [&] { return dish.cutCount == 1; }},
                             {"pour oil", hand, reaches(Step::AwaitRawPuri)},
                             {"puri to pan", hand, [&] { return dish.turnFrom(Step::AwaitRawPuri, 5) == 2; }},
                             {"skim a puri", hand, [&] { return dish.scoopLoaded; }},
                             {"fill the mixer", hand, reaches(Step::AwaitGinger)},
                             {"cap off", hand, reaches(Step::AwaitJar)},
                             {"pour chutney", hand, reaches(Step::AwaitJug)},
                             {"pour water", hand, reaches(Step::AwaitWaterSalt)},
                             {"season the water", hand, reaches(Step::AwaitWaterChaat)},
                             {"stir the water", hand, isStirring},
                             {"add onion", hand, reaches(Step::AwaitLeaves)},
                             {"add coriander", hand, reaches(Step::AwaitPepper)},
                             {"season the potato", hand, reaches(Step::AwaitCumin)},
                             {"stir the masala", hand, isStirring},
                             {"spoon masala", hand, [&] { return dish.masalaCount > 0; }},
                             {"spoon water", hand, [&] { return dish.waterCount > 0; }}});
}

TEST_F(Puris, TheTappingHandPointsAtWhatTakesTheTap) {
    for (const char* move : {"roll", "stack a round", "light the stove", "mixer on", "mixer off", "crack a puri"}) {
        SCOPED_TRACE(move);
        ASSERT_TRUE(cook.cookUntilDue(move));
        // One frame is run before the hand is expected on the screen.
        game.frame();
        ASSERT_TRUE(isSeen(dish.tapHand));
        finger.tap(finger.tipOf(dish.tapHand));
        EXPECT_EQ(dish.touchState, paniPuri::TouchState::Busy);
        EXPECT_FALSE(isSeen(dish.tapHand));
    }
}

TEST_F(Puris, AStirGoesOnWhereItWasLeft) {
    ASSERT_TRUE(cook.cookUntilDue("stir the water"));
    const auto stirInBowl = [&](int moves) {
        finger.press(dish.bigSpoon);
        // The move to {900, 700} must not count as a stir, otherwise 196 stirs would not give an
        // opacity of 196. The counted moves swing between x 500 and 501.
        game.move({900, 700});
        for (int move = 0; move < moves; ++move) game.move({500 + move % 2, 400});
        finger.release();
        game.pass(0.6);
    };
    stirInBowl(196);
    EXPECT_TRUE(dish.awaits(Step::AwaitBigSpoon));
    EXPECT_EQ(dish.spicedWater->opacity(), 196);
    // 196 stirs leave the step waiting and number 197 ends it, although the spoon was let go in
    // between. A count that began anew would stand at 1 here.
    stirInBowl(1);
    EXPECT_EQ(dish.step, Step::AwaitOnion);
    EXPECT_EQ(dish.bowlChutney->opacity(), 0);
}

TEST_F(Puris, ASpoonThatFillsTwoPurisAtOnceComesHome) {
    ASSERT_TRUE(cook.cookUntilDue("spoon masala"));
    const Vec2 home = dish.masalaSpoon->position();
    const Vec2 spoonfulHome = dish.spoonMasala->position();
    finger.press(dish.masalaSpoon);
    // On its corner a ring's box is big enough to share the tip of the spoon with its neighbour.
    ASSERT_TRUE(game.waitUntil([&] { return dish.puriTargets[1]->box().width > 78; }, 3));
    // Aims halfway between rings 1 and 3, shifted by {48, 100} because the finger holds the spoon
    // away from its tip. One visit then fills both, and masalaCount goes to 2.
    game.move((dish.puriTargets[1]->position() + dish.puriTargets[3]->position()) * 0.5 + Vec2{48, 100});
    finger.release();
    game.pass(3);
    EXPECT_EQ(dish.masalaCount, 2);
    EXPECT_EQ(dish.masalaSpoon->position(), home);
    EXPECT_EQ(dish.spoonMasala->position(), spoonfulHome);
    EXPECT_TRUE(cook.finish());
}

TEST_F(Puris, DoneWhileAPageTurnsLeavesNoThumbs) {
    ASSERT_TRUE(cook.cookUntilDue("done"));
    finger.tap(dish.pageUpButton);
    finger.tap(dish.doneButton);
    game.pass(1);
    EXPECT_TRUE(std::ranges::none_of(*dish.plateThumbs, isSeen));
    EXPECT_EQ(dish.platePage, paniPuri::Page::Closed);
}

}  // namespace
}  // namespace zembrolia

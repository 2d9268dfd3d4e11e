/*
 * Plays the omelette recipe stage by stage and checks hints, refused touches, rubbing counts and
 * leftover sounds. The cook carries the dish to the stage or move under test, the finger then does
 * something of its own, and the test reads the stage, a tool's state or its position. Within a
 * test the moves are asked for in the order of the recipe.
 */
#include "recipes/omelette/omelette.h"

#include "recipes/kitchen.h"

namespace zembrolia {
namespace {

using Dish = Tamagoyaki_Recipe;
using Stage = Dish::Stage;
using Tool = Dish::Tool;

TEST(Cook, omelette) {
    cookWithEveryTaste("omelette");
}

TEST(Toddler, omelette) {
    cookWithToddler("omelette");
}

struct Omelette : testing::Test, Kitchen<Dish> {
    Omelette() : Kitchen("omelette") {}

    testing::AssertionResult cookUntil(Stage stage) {
        return cook.cookUntil([&] { return dish.stage == stage; });
    }
};

TEST_F(Omelette, HintsShowTheWay) {
    const auto leadsTo = [&](const char* move, Stage stage) {
        return HintCase{move, dish.hintHand, [this, stage] { return dish.stage == stage; }};
    };
    // The field is held by reference and read afresh at each check, while the waiting value is
    // copied. It must therefore be a field of the dish, which outlives this lambda, and not a
    // temporary.
    const auto changes = [&](const char* move, const auto& state, auto waiting) {
        return HintCase{move, dish.hintHand, [&state, waiting] { return state != waiting; }};
    };
    const auto rubs = [&](const char* move) {
        return HintCase{move, dish.hintHand, [&] { return dish.progressBar->percent() > 0; }};
    };
    const HintCase egg = changes("egg to bowl", dish.eggState, Dish::Egg::Ready);
    const HintCase knife = changes("knife to carrot", dish.vegKnifeState, Dish::VegKnife::Ready);
    expectHintsToWork(cook, {egg,
                             egg,
                             egg,
                             leadsTo("milk", Stage::Salt),
                             leadsTo("salt", Stage::Beat),
                             rubs("beat"),
                             leadsTo("strain", Stage::LayCarrot),
                             leadsTo("carrot to board", Stage::CutCarrot),
                             knife,
                             leadsTo("chop carrot", Stage::LayWhiteOnion),
                             leadsTo("white onion to board", Stage::CutWhiteOnion),
                             leadsTo("onion to board", Stage::CutOnion),
                             leadsTo("carrot to bowl", Stage::PourWhiteOnion),
                             leadsTo("pepper", Stage::Mix),
                             rubs("mix"),
                             rubs("oil the pan"),
                             leadsTo("egg to pan", Stage::Roll),
                             changes("first stick", dish.stickState, Dish::Stick::AwaitFirst),
                             leadsTo("second stick", Stage::Slice),
                             changes("knife to omelette", dish.knifeState, Dish::Knife::Ready)});
}

TEST_F(Omelette, TheBobbingHandPointsAtWhatTakesTheTap) {
    int taps = 0;
    // The loop has two ends: the hand is gone at Serve, or the cook gives up. The count of 10
    // below tells them apart, since giving up early would leave fewer taps.
    while (cook.cookUntil([&] { return isSeen(dish.arrowHand) || dish.stage == Stage::Serve; }) &&
           isSeen(dish.arrowHand)) {
        finger.tap(finger.tipOf(dish.arrowHand));
        ASSERT_FALSE(isSeen(dish.arrowHand)) << "in stage " << int(dish.stage);
        ++taps;
    }
    EXPECT_EQ(taps, 10);
}

TEST_F(Omelette, RubbingTakesItsNumberOfMovesAndSurvivesARelease) {
    const std::vector<std::tuple<std::string, const Node*, int>> rubs{
        {"beat", dish.mixerThumb, 486}, {"mix", dish.mixerThumb, 486}, {"oil the pan", dish.brushThumb, 245}};
    for (const auto& [move, tool, expected] : rubs) {
        ASSERT_TRUE(cook.cookUntilDue(move));
        const Stage stage = dish.stage;
        int moves = 0;
        // Each press lasts at most 200 moves, so 486 moves take three presses (200, 200 and 86)
        // and 245 take two (200 and 45). The totals fit only if progress survives the release. The
        // bound of 1000 ends the loop if the stage never changes.
        while (dish.stage == stage && moves < 1000) {
            finger.press(tool);
            for (int i = 0; i < 200 && dish.stage == stage; ++i, ++moves) game.move({500 + i % 2, 480});
            finger.release();
            game.pass(0.6);
        }
        EXPECT_EQ(moves, expected) << move;
    }
}

TEST_F(Omelette, NothingIsTakenBeforeItsTurn) {
    // A tool counts as refused when the tap adds no pick-up sound. The first call throws away the
    // sounds of earlier moves, which would otherwise be counted.
    const auto isRefused = [&](const Node* tool) {
        game.takeSounds();
        finger.tap(tool);
        return std::ranges::count(game.takeSounds(), "toolPickUp.mp3") == 0;
    };
    const auto comesToRest = [&](const Node* tool) { return game.waitUntil([&] { return isAtRest(tool); }, 3); };

    // The tool must lie still first, or a refusal could come from its being on the move instead of
    // from its turn.
    ASSERT_TRUE(cookUntil(Stage::Strain) && comesToRest(dish.mixerThumb));
    EXPECT_TRUE(isRefused(dish.mixerThumb));
    EXPECT_TRUE(isRefused(dish.pouringBowl));
    for (const Stage stage : {Stage::LayWhiteOnion, Stage::LayOnion}) {
        ASSERT_TRUE(cookUntil(stage) && comesToRest(dish.vegKnife));
        EXPECT_TRUE(isRefused(dish.vegKnife));
    }
    ASSERT_TRUE(cookUntil(Stage::LightStove));
    EXPECT_TRUE(isRefused(dish.stoveKnob));
}

TEST_F(Omelette, AToolCannotBeTakenOnItsWay) {
    const Sprite* egg = dish.eggs[1];
    ASSERT_TRUE(game.waitUntil([&] { return isSeen(egg); }));
    finger.tap(egg);
    game.pass(2);
    EXPECT_EQ(egg->position(), (Vec2{163, 199}));

    ASSERT_TRUE(cook.cookUntilDue("milk"));
    finger.tap(dish.milk.thumb);
    // The tap lets the milk go, and the press tries to catch it on its way back. The finger stays
    // down through the check, so Ready shows that the touch was not taken.
    finger.press(dish.milk.thumb);
    game.pass(1);
    EXPECT_EQ(dish.milk.state, Tool::Ready);
    finger.release();

    ASSERT_TRUE(cook.cookUntilDue("knife to carrot"));
    const Vec2 home = dish.vegKnife->position();
    finger.drag(dish.vegKnife, {200, 500});
    game.pass(0.2);
    finger.tap(dish.vegKnife);
    game.pass(1);
    EXPECT_EQ(dish.vegKnife->position(), home);
}

TEST_F(Omelette, PepperPoursOverTheBowlWhicheverWayItComes) {
    ASSERT_TRUE(cook.cookUntilDue("pepper"));
    finger.press(dish.pepper.thumb);
    for (const Vec2 point : {Vec2{100, 560}, Vec2{660, 560}, Vec2{660, 400}}) finger.slideTo(point);
    EXPECT_EQ(dish.stage, Stage::Mix);
}

TEST_F(Omelette, QuickCutsLeaveNoSoundBehind) {
    // The loop taps without waiting until the count passes kCuts, so a cut may start while the
    // sound of the one before still runs. The clock limit ends it if the count stalls.
    ASSERT_TRUE(cook.cookUntilDue("cut carrot"));
    while (dish.vegetables[Dish::kCarrot].cuts <= Dish::kCuts && game.now() < 300) finger.tap(dish.vegKnife);
    game.pass(2);
    EXPECT_EQ(dish.vegKnifeState, Dish::VegKnife::AwaitSweep);
    EXPECT_THAT(game.soundingLoops(), testing::IsEmpty());

    ASSERT_TRUE(cook.cookUntilDue("slice"));
    while (dish.sliceCount < Dish::kSlices && game.now() < 300) finger.tap(dish.omeletteKnife);
    game.pass(2);
    EXPECT_EQ(dish.knifeState, Dish::Knife::Finished);
    EXPECT_THAT(game.soundingLoops(), testing::IsEmpty());
}

TEST_F(Omelette, TheSlidingPanelTakesNoTaps) {
    ASSERT_TRUE(cook.cookUntil([&] { return isSeen(dish.pageDownButton); }));
    finger.tap(dish.pageDownButton);
    game.pass(1);
    EXPECT_EQ(std::ranges::count_if(*dish.plateThumbs, isSeen), 5);

    ASSERT_TRUE(cook.cookUntilDue("done"));
    finger.tap(dish.doneButton);
    finger.tap((*dish.plateThumbs)[2]);
    game.pass(1);
    EXPECT_FALSE(isSeen(dish.doneButton));
}

}  // namespace
}  // namespace zembrolia

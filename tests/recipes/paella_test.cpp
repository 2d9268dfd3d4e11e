/*
 * Plays the paella recipe and checks that hints lead to working touches, that tools behave when
 * let go short, caught while moving or taken again at once, and that things end in their places.
 * The cook brings the dish to a named move, and the test then steers the finger itself. Some tools
 * have one node lying on the table and another shown in the hand, so both are looked at.
 */
#include "recipes/paella/paella.h"

#include "recipes/kitchen.h"

namespace zembrolia {
namespace {

using namespace paella;

TEST(Cook, paella) {
    cookWithEveryTaste("paella");
}

TEST(Toddler, paella) {
    cookWithToddler("paella");
}

struct Paella : testing::Test, Kitchen<Spanish_Paella> {
    Paella() : Kitchen("paella") {}

    /// Lets a tool go well short of the pan and the board.
    void fumble(const Node* tool) { finger.drag(tool, finger.middleOf(tool) + Vec2{0, -40}); }
};

TEST_F(Paella, SlidingHintsShowTheWay) {
    // The next group is copied into the condition, because the parameter is gone by the time
    // expectHintsToWork gets the case.
    const auto leadsTo = [&](const std::string& move, Group next) {
        return HintCase{move, dish.hintHand, [this, next] { return dish.toolCounter == next; }};
    };
    const auto stirs = [&](const std::string& move) {
        return HintCase{move, dish.hintHand, [this] { return dish.progressBar->percent() > 0; }};
    };
    // The reference is bound to the prawns or clams of the dish, so it outlives this call and sees
    // pieces placed later. Exactly one placed piece fulfils the condition.
    const auto lays = [&](const std::string& move, const Spanish_Paella::Shellfish& kind) {
        return HintCase{move, dish.hintHand, [&kind] { return std::ranges::count(kind.isPlaced, true) == 1; }};
    };
    // The hint for lifting the squid is left out: it leads the tips of the tongs under the pan.
    expectHintsToWork(cook, {leadsTo("bulb to board", Group::FlatKnife),
                             {"knife to bulb", dish.hintHand, [&] { return dish.garlicStep == AwaitSmash; }},
                             leadsTo("water", Group::JugLeaves),
                             leadsTo("raw squid", Group::Tongs),
                             leadsTo("squid to tray", Group::StoveLeaves),
                             leadsTo("oil", Group::OilLeaves),
                             leadsTo("onion", Group::OnionLeaves),
                             leadsTo("garlic", Group::GarlicTrayLeaves),
                             stirs("stir garlic"),
                             leadsTo("chorizo", Group::ChorizoLeaves),
                             stirs("stir chorizo"),
                             leadsTo("fried squid", Group::FriedSquidLeaves),
                             leadsTo("cuttlefish", Group::CuttlefishLeaves),
                             {"ketchup", dish.hintHand, [&] { return dish.ketchupSpreads[3]->isRunningActions(); }},
                             leadsTo("stock", Group::StockLeaves),
                             leadsTo("salt", Group::SaltLeaves),
                             leadsTo("rice", Group::RiceLeaves),
                             stirs("stir rice"),
                             lays("prawn", dish.prawns),
                             lays("clam", dish.clams),
                             leadsTo("lid on", Group::LidOff),
                             leadsTo("lid off", Group::LidLeaves),
                             leadsTo("lemon", Group::LemonLeaves),
                             leadsTo("parsley", Group::ParsleyLeaves)});
}

TEST_F(Paella, EachLineOfKetchupIsSqueezedByFollowingTheHintThatALetGoBrings) {
    ASSERT_TRUE(cook.cookUntilDue("ketchup"));
    // Back to front: each line waits for the bottle to be taken again, and a bottle let go short
    // of the pan brings the hand back.
    for (const int line : {3, 2, 1}) {
        SCOPED_TRACE(line);
        // Both are needed: the step says that a new line may be squeezed, and the bottle must lie
        // still before it is fumbled.
        ASSERT_TRUE(game.waitUntil([&] { return dish.cookStep == AwaitKetchup && isAtRest(dish.ketchupBottle); }));
        fumble(dish.ketchupBottle);
        finger.followHint(dish.hintHand);
        EXPECT_TRUE(dish.ketchupSpreads[line]->isRunningActions());
    }
}

// A child may go straight to where the hand ends rather than the way it went.
TEST_F(Paella, EachKetchupHandEndsWhereTheNozzleMeetsItsLine) {
    ASSERT_TRUE(cook.cookUntilDue("ketchup"));
    for (const int line : {3, 2, 1}) {
        SCOPED_TRACE(line);
        ASSERT_TRUE(game.waitUntil([&] { return dish.cookStep == AwaitKetchup && isAtRest(dish.ketchupBottle); }));
        fumble(dish.ketchupBottle);
        // The last point of the fingertip before the hand hides or jumps back to the bottle.
        ASSERT_TRUE(game.waitUntil([&] { return isSeen(dish.hintHand); }));
        Vec2 end = finger.tipOf(dish.hintHand);
        // Follows the fingertip for up to 5 seconds, which is 300 frames. A jump of more than 80
        // between two frames is taken as the hand going back to the bottle, so the end point keeps
        // the last place before it.
        for (double shown = 0; shown < 5; shown += 1.0 / 60) {
            game.frame();
            const Vec2 tip = finger.tipOf(dish.hintHand);
            if (!isSeen(dish.hintHand) || distance(tip, end) > 80) break;
            end = tip;
        }
        finger.press(dish.ketchupBottle);
        game.move(end);
        game.release();
        EXPECT_TRUE(dish.ketchupSpreads[line]->isRunningActions());
    }
}

TEST_F(Paella, TappingHintsPointAtWhatTheyMean) {
    for (const char* move : {"smash", "lay out cloves", "chop garlic", "slice chorizo", "cut squid", "stove off"}) {
        SCOPED_TRACE(move);
        ASSERT_TRUE(cook.cookUntilDue(move));
        ASSERT_TRUE(game.waitUntil([&] { return isSeen(dish.hintHand); }));
        game.takeSounds();
        finger.tap(finger.tipOf(dish.hintHand));
        EXPECT_THAT(game.takeSounds(), testing::Contains("touch_.mp3"));
    }
}

TEST_F(Paella, AToolTakenAgainAtOnceStaysInTheHandAndLeavesNoLoop) {
    // The resting node lies on the table and the held one is shown in the hand. They are the same
    // node for the garlic bulb and the oil bottle, which are carried as they are.
    struct Case {
        const char* move;
        const Node* resting;
        const Node* held;
    };
    for (const auto& [move, resting, held] : {Case{"bulb to board", dish.garlicBulb, dish.garlicBulb},
                                              {"knife to bulb", dish.knifeThumb, dish.sideKnife},
                                              {"water", dish.waterJug, dish.pouringJug},
                                              {"raw squid", dish.squidPlate, dish.heldSquid},
                                              {"oil", dish.oilBottle, dish.oilBottle},
                                              {"ketchup", dish.ketchupBottle, dish.heldKetchup},
                                              {"stock", dish.stockBowl, dish.pouringStockBowl},
                                              {"salt", dish.saltThumb, dish.saltShaker},
                                              {"rice", dish.riceBowlThumb, dish.riceBowl}}) {
        SCOPED_TRACE(move);
        ASSERT_TRUE(cook.cookUntilDue(move));
        game.pass(1.5);
        fumble(resting);
        // No game.pass stands between the let-go and this check, so a looping sound has to stop
        // with the release itself.
        EXPECT_TRUE(std::ranges::none_of(engine().soundscape.effects, &Effect::loops));

        // The grip is 10 off the middle in both directions. After a second the held node must sit
        // exactly there, so a return begun by the fumble and still running would show as a
        // different position.
        const Vec2 grip = finger.middleOf(resting) + Vec2{10, 10};
        finger.press(grip);
        game.pass(1);
        EXPECT_TRUE(held->isVisible());
        EXPECT_EQ(held->position(), grip);
        // Where the two nodes differ, as with waterJug and pouringJug, the one on the table must
        // be hidden while the other is held. Where they are one node, it stays visible.
        EXPECT_EQ(resting->isVisible(), resting == held);
        finger.release();
        game.pass(1);
    }
}

TEST_F(Paella, ThingsCaughtSlidingInStillEndUpInTheirPlaces) {
    // Waits until the left edge of the node is below 1015 and taps at 1020, just inside it while
    // it is still sliding in. A failed ASSERT leaves this lambda but not the test, so the
    // expectations after the call still run.
    const auto grabAtEdge = [&](int step, const Node* node) {
        ASSERT_TRUE(cook.cookUntil([&] { return dish.cookStep == step; }));
        ASSERT_TRUE(game.waitUntil([&] { return node->box().x < 1015; }));
        finger.tap({1020, node->position().y});
        game.pass(1);
    };
    grabAtEdge(AwaitRawSquid, dish.squidPlate);
    EXPECT_EQ(dish.squidTray->position(), kTray);
    EXPECT_EQ(dish.squidPlate->position(), kSquidOnTray);
    grabAtEdge(AwaitPrawn, dish.prawns.pieces[1]);
    EXPECT_EQ(dish.prawns.pieces[1]->position(), dish.prawns.traySpots[1]);
}

TEST_F(Paella, ASquidDroppedFromTheTongsIsHintedAtByOneHand) {
    ASSERT_TRUE(cook.cookUntilDue("squid to tray"));
    finger.tap({500, 600});
    EXPECT_TRUE(isSeen(dish.panSquid));
    // The old hint led to the tray, far right of anywhere the new one goes.
    game.pass(0.6);
    // The wait is expected to run its full 8 seconds without success: the hand must not go beyond
    // x 700 in that time.
    EXPECT_FALSE(game.waitUntil([&] { return dish.hintHand->position().x > 700; }, 8));
}

TEST_F(Paella, ASecondChoiceWhileTheFirstFallsLandsInThePan) {
    const auto changeMind = [&](const std::string& move, const auto& thumbs) {
        ASSERT_TRUE(cook.cookUntilDue(move));
        finger.tap(thumbs[1]);
        // The second thumb is tapped 0.1 seconds after the first, while that piece is still
        // falling. The pictures checked afterwards are those of the second choice.
        game.pass(0.1);
        finger.tap(thumbs[3]);
        game.pass(2);
    };
    changeMind("peppers", dish.pepperThumbs);
    EXPECT_EQ(dish.pepperPieces[1]->image(), "Velka_yellow_pepper_use.png");
    EXPECT_EQ(dish.pepperPieces[1]->position(), (Vec2{541, 386}));
    changeMind("chicken", dish.chickenThumbs);
    EXPECT_EQ(dish.chickenPieces[1]->image(), "Velka_chicken_use_3.png");
    EXPECT_EQ(dish.chickenPieces[1]->position(), (Vec2{411, 352}));
}

TEST_F(Paella, EachStirTakesItsNumberOfMoves) {
    for (const auto& [move, expected] : {std::pair{"stir garlic", 137}, {"stir chorizo", 164}, {"stir rice", 245}}) {
        ASSERT_TRUE(cook.cookUntilDue(move));
        game.pass(1);
        finger.press(dish.stirSpoon);
        // Remembers the step being stirred, so the loop ends on the move that changes it. The
        // whole count is made in one press, and its bound of 300 lies above the largest expected
        // count, 245.
        const int stirring = dish.cookStep;
        int moves = 0;
        while (dish.cookStep == stirring && moves < 300) game.move({560 + ++moves % 2, 520});
        finger.release();
        EXPECT_EQ(moves, expected) << move;
    }
}

TEST_F(Paella, TheGarnishLeavesTheStoveWithThePan) {
    ASSERT_TRUE(cook.cookUntil([&] { return dish.cookStep == ChoosePlate; }));
    // Pan, clam and lemon are separate nodes, so each has to move along with the others; one left
    // out would keep its x from the stove.
    EXPECT_EQ(dish.panFront->position().x, 462);
    EXPECT_EQ(dish.clams.pieces[1]->position().x, 643);
    EXPECT_EQ(dish.lemon->position().x, 451);
}

TEST_F(Paella, DoneInTheMiddleOfServingIsFinalAndLeavesNoRiceBehind) {
    ASSERT_TRUE(cook.cookUntilDue("done"));
    finger.tap((*dish.plateThumbs)[2]);
    finger.tap(dish.doneButton);
    game.pass(1);
    EXPECT_EQ(dish.cookStep, Finished);
    EXPECT_FALSE(isSeen(dish.panRice));
}

}  // namespace
}  // namespace zembrolia

/*
 * Checks how actions and timers spend a node's time, by exact positions and the order of events. A
 * test starts actions on node or scene, lets time go by with game.pass or game.frame, then reads
 * the node's properties or the notes that callbacks left. Reading with happened() also empties the
 * record, so an expectation covers what came since the previous reading.
 */
#include "platform/stage.h"

namespace zembrolia {
namespace {

using Actions = Stage;
using Timers = Stage;

TEST_F(Actions, ToReadsItsStartOnItsFirstTickAndAnewOnEachRepeat) {
    // The first move starts from x = 50, set after run(), so half a second gives 75. At 1 s
    // place() puts the node at (0, 80), and the second round moves from there: halfway to (100, 0)
    // is (50, 40).
    node->run(repeat(2, moveTo(1, {100, 0}), place({0, 80})));
    node->setPosition({50, 0});
    game.pass(0.5);
    EXPECT_THAT(node->position(), IsAt(75, 0));
    game.pass(1);
    EXPECT_THAT(node->position(), IsAt(50, 40));
}

TEST_F(Actions, EndExactlyOnTargetWhateverTheEasingAndDuration) {
    using Easing = std::function<Action(const Action&)>;
    const Easing easings[] = {std::identity{},
                              backIn,
                              backOut,
                              backInOut,
                              [](const Action& a) { return elasticIn(a); },
                              [](const Action& a) { return elasticOut(a); },
                              [](const Action& a) { return elasticInOut(a); }};
    for (const Easing& ease : easings) {
        for (const double seconds : {0.0, 0.004, 0.37}) {
            ProgressBar* bar = scene->progressBar("wide.png", {.at = Vec2{0.7, 1e4}, .rotation = 33});
            bar->run(ease(sequence(
                bezierTo(seconds, {9, 9}, {5, 70}, {3, 4}),
                together(jumpTo(seconds, {0.1, 0.3}, {200, 3}), scaleTo(seconds, {0.1, 0}), rotateTo(seconds, 0.01),
                         fadeTo(seconds, 254), fillTo(seconds, 33.3F), tiltTo(seconds, 0.7)))));
            game.pass(0.75);
            EXPECT_FALSE(bar->isRunningActions());
            // Equality is exact on purpose: an end computed as start plus change could miss 0.1 by
            // rounding, above all from a start of 1e4.
            EXPECT_EQ(
                std::tuple(bar->position(), bar->scale(), bar->rotation(), bar->opacity(), bar->percent(), bar->tilt()),
                std::tuple(Vec2(0.1, 0.3), Scale(0.1, 0), 0.01, 254, 33.3F, 0.7));
        }
    }
}

TEST_F(Actions, RotateToGoesTheShortWayUnlessTheTargetIsAFullTurn) {
    const struct {
        // Signed degrees covered by the midpoint. From 350 to 10 is +20, so half is 10 and the
        // midpoint reads 0. A target of 360 or 720 keeps its turns: going from 360 to 360 passes
        // 180.
        double from, to, turnInHalfTheTime;
    } turns[] = {{10, 50, 20}, {350, 10, 10}, {10, 350, -10},  {-170, 170, -10},
                 {720, 0, 0},  {0, 360, 180}, {360, 360, 180}, {720, 720, 360}};
    for (const auto& [from, to, half] : turns) {
        SCOPED_TRACE(testing::Message() << from << " to " << to);
        node->setRotation(from);
        node->run(rotateTo(1, to));
        game.frame(0.5);
        EXPECT_NEAR(node->rotation(), to - half, 1e-9);
        game.frame(0.5);
        EXPECT_EQ(node->rotation(), to);
    }
}

TEST_F(Actions, TheLaterToStepSteersAndTheEarlierKeepsOnlyItsTiming) {
    node->run(wait(0.5), moveTo(0.5, {0, 300}));
    // This move begins at once and the other at 0.5 s, so the other takes over the position. The
    // note still waits for the full 2 s.
    node->run(moveTo(2, {400, 0}), note("earlier"));
    game.pass(1.5);
    EXPECT_EQ(node->position(), Vec2(0, 300));
    EXPECT_EQ(happened(), "");
    game.pass(0.5);
    EXPECT_EQ(node->position(), Vec2(0, 300));
    EXPECT_EQ(happened(), "earlier");
}

TEST_F(Actions, ArcsAndByMovesAddOnTop) {
    node->run(jumpTo(2, {0, 0}, {.height = 100}));
    game.pass(0.5);
    node->run(moveTo(0.5, {200, 0}));
    game.pass(0.5);
    EXPECT_THAT(node->position(), IsAt(200, 100));
    game.pass(1);
    EXPECT_THAT(node->position(), IsAt(200, 0));

    node->run(moveBy(0.5, {0, 30}));
    node->run(moveTo(1, {400, 0}));
    node->run(jumpBy(2, {8, 0}, {.height = 50, .jumps = 2}));
    game.pass(0.5);
    // After 0.5 s the move gives x = 300, moveBy adds 30 to y, and the jump adds a quarter of 8 to
    // x and the peak of its first arc, 50, to y.
    EXPECT_THAT(node->position(), IsAt(302, 80));
    game.pass(1.5);
    EXPECT_THAT(node->position(), IsAt(408, 30));
}

TEST_F(Actions, APlacementDoesNotCancelAMove) {
    node->run(moveTo(1, {100, 100}));
    game.pass(0.5);
    node->setPosition({-900, 7});
    game.pass(0.5);
    EXPECT_EQ(node->position(), Vec2(100, 100));
}

TEST_F(Actions, TheLaterActionWinsOtherProperties) {
    node->run(fadeTo(2, 0));
    node->run(wait(0.25), scaleTo(0.25, 9));
    // These win by being run last, although scaleTo(0.25, 9) begins later, at 0.25 s. Halfway,
    // opacity is 255 - 100 = 155. The fade to 0 lasts until 2 s, yet does not take opacity back.
    node->run(together(fadeTo(1, 55), scaleTo(1, 3)));
    game.pass(0.5);
    EXPECT_EQ(node->opacity(), 155);
    EXPECT_EQ(node->scale(), Scale(2));
    game.pass(2);
    EXPECT_EQ(node->opacity(), 55);
    EXPECT_EQ(node->scale(), Scale(3));
}

TEST_F(Actions, RunInOrderOfDueTimeThenOfStartingHoweverLongTheFrame) {
    for (const double frame : {1.0 / 60, 0.25, 1.0}) {
        Timer timer(*scene, note("timer"));
        // As doubles, 0.1 + 0.2 is slightly more than 0.3, yet "first" has to stay ahead of
        // "timer" and the second "loop", which are due at 0.3 but started later.
        node->run(wait(0.1), wait(0.2), note("first"), wait(0.4), note("last"));
        timer.once(0.3);
        scene->run(repeat(2, wait(0.15), note("loop")), note("after"));
        node->after(0.299, note("early"));
        node->run(wait(0.4), together(repeat(2, note("a"), wait(0.1)), repeat(2, note("b"), wait(0.1)),
                                      repeat(2, note("c"), wait(0.1)), repeat(2, note("d"), wait(0.1))));
        for (int i = 0; i < std::lround(1 / frame); ++i) game.frame(frame);
        EXPECT_EQ(happened(), "loop early first timer loop after a b c d a b c d last") << frame;
    }
}

TEST_F(Actions, LeftOverTimeCarriesIntoTheNextStepAndForeverMayEndASequence) {
    // One round is shorter than half a 1/60 s frame, so unspent time has to carry over: 9.999 s at
    // 1000 units a second gives 9999.
    node->run(wait(0.001), wait(0), forever(moveBy(0.007, {7, 0})));
    game.pass(10);
    EXPECT_THAT(node->position(), IsAt(9999, 0));
    EXPECT_TRUE(node->isRunningActions());
}

TEST_F(Actions, EasingOvershootsJumpsAndSequences) {
    for (const Action& action :
         {jumpTo(1, {100, 0}, {.height = 50}), sequence(moveTo(0.5, {50, 0}), moveTo(0.5, {100, 0}))}) {
        double farthest = 0;
        // backOut goes about a tenth beyond the target, so a sequence's last step must extend past
        // its end to reach 110. The hook refers to this round's farthest and is replaced before
        // the next round passes time.
        game.afterFrame = [&] { farthest = std::max(farthest, node->position().x); };
        node->run(place({0, 0}), backOut(action), note("done"));
        game.pass(1);
        EXPECT_NEAR(farthest, 110, 0.1);
        EXPECT_EQ(happened(), "done");
    }
}

TEST_F(Actions, AnAnimationKeepsItsLastOrStoppedFrame) {
    Sprite* sprite = scene->sprite("wide.png", {.hidden = true});
    const Action frames = animate({"wide.png", "dot.png"}, 0.1);
    sprite->run(frames);
    game.pass(1);
    EXPECT_EQ(sprite->size(), (Size{10, 10}));

    sprite->run(repeat(4'294'967'295, frames), note("over"));
    // Ten rounds of 0.2 s leave 0.05 s, which falls in the first frame, wide.png. Stopping keeps
    // that image and drops "over".
    game.pass(2.05);
    sprite->stopActions();
    game.pass(0.1);
    EXPECT_EQ(sprite->image(), "wide.png");
    EXPECT_EQ(happened(), "");
}

TEST_F(Actions, ACallbackMayStopItsNodeAndStartAnew) {
    // Runs inside the sequence that it stops, so neither "rest" nor "other" may follow. The move
    // halts near x = 50; the tolerance of 2 allows for one frame, about 1.7 units.
    const auto startAnew = [this] {
        node->stopActions();
        EXPECT_FALSE(node->isRunningActions());
        node->after(0.5, note("new"));
        EXPECT_TRUE(node->isRunningActions());
    };
    node->run(forever(wait(0.5), startAnew, note("rest")));
    node->run(moveTo(0.8, {80, 0}), note("other"));
    game.pass(0.9);
    EXPECT_TRUE(node->isRunningActions());
    game.pass(0.1);
    EXPECT_FALSE(node->isRunningActions());
    EXPECT_EQ(happened(), "new");
    EXPECT_NEAR(node->position().x, 50, 2);
}

TEST_F(Actions, StartedBeforeTheNodeIsAddedCountFromTheAdding) {
    auto loose = std::make_unique<Node>();
    loose->add<Node>()->after(1, note("due"));
    game.pass(5);
    scene->attach(std::move(loose));
    game.pass(0.9);
    EXPECT_EQ(happened(), "");
    game.pass(0.1);
    EXPECT_EQ(happened(), "due");
}

TEST_F(Actions, ThousandsOfDelayedSequencesAllRunInOrder) {
    constexpr int kCount = 11'000;
    int next = kCount;
    for (int i = 0; i < kCount; ++i) {
        // Waits shrink as i grows, so the last sequence started is due first, at 1.001 s, and next
        // counts down from there. The fade for i = 0 ends at 12.02 s, within the 12.1 passed.
        node->run(
            wait(12 - i * 0.001), [&next, i] { EXPECT_EQ(--next, i); }, fadeTo(0.02, i % 256));
    }
    game.pass(12.1);
    EXPECT_EQ(next, 0);
    EXPECT_FALSE(node->isRunningActions());
}

TEST_F(Timers, RestartWhenSetAgainAndIgnoreTheNodesActions) {
    Timer timer(*node, note("rang"));
    timer.once(1);
    game.pass(0.5);
    timer.once(1);
    EXPECT_FALSE(node->isRunningActions());
    node->stopActions();
    game.pass(0.9);
    EXPECT_EQ(happened(), "");
    game.pass(3);
    EXPECT_EQ(happened(), "rang");

    timer.every(0.4);
    game.pass(1);
    timer.cancel();
    game.pass(1);
    EXPECT_EQ(happened(), "rang rang");
}

TEST_F(Timers, NoDelayMeansTheNextFrame) {
    Timer repeating(*node, note("every"));
    Timer again(*node, [&] {
        events.emplace_back("once");
        again.once(0);
    });
    // Both timers are set in the middle of a frame, where a zero delay must still wait for the
    // following one. Firing at once would let again restart itself without end.
    node->run([&] {
        again.once(0);
        repeating.every(0);
    });
    game.frame();
    EXPECT_EQ(happened(), "");
    for (int frame = 0; frame < 3; ++frame) {
        game.frame();
        EXPECT_THAT(std::exchange(events, {}), testing::UnorderedElementsAre("once", "every"));
    }
}

}  // namespace
}  // namespace zembrolia

// The hand wraps the rice in a piece of nori, and six taps roll it tight.

#include "recipes/maki/maki.h"

namespace zembrolia {
namespace {

using Step = Recipe2::Step;

constexpr Numbered<Vec2, Recipe2::kTapsPerRoll> kStarsAfterTap{
    {{{174, 298}, {225, 283}, {365, 264}, {420, 260}, {290, 268}, {290, 268}}}};

/// The way of a finished roll: a hop across the board, then one onto the dish.
struct Hops {
    Vec2 onBoard;
    Vec2 onDish;
    Vec2 stars;
};
constexpr Numbered<Hops, Recipe2::kRolls> kHops{{{
    {{169, 337}, {526, 646}, {149, 397}},
    {{178, 169}, {658, 647}, {165, 216}},
    {{377, 331}, {491, 559}, {377, 331}},
    {{178, 169}, {626, 548}, {}},
}}};

constexpr Step awaitTap(int roll, int tap) {
    return Step(int(Step::FirstRollTap) + Recipe2::kTapsPerRoll * (roll - 1) + tap - 1);
}

Action shake(const Node* node, double secondsEachWay) {
    const Vec2 middle = node->position();
    return sequence(moveTo(secondsEachWay, middle - Vec2{5, 0}), moveTo(secondsEachWay, middle + Vec2{5, 0}));
}

/// An arrow stopped part way through a shake goes back to its place first, or it would creep a little
/// further towards the roll with every tap.
void wiggle(Node* arrow, Vec2 place, double rest) {
    arrow->stopActions();
    arrow->setPosition(place);
    arrow->run(forever(wait(rest), show(), repeat(2, shake(arrow, 0.1))));
}

Action hopTo(Vec2 place) {
    return sequence(sound("jump_once.mp3"), jumpTo(0.2, place, {.height = 300}));
}

}  // namespace

void Recipe2::startRoll() {
    ++rollIndex;
    const bool isFirst = rollIndex == 1;
    dismiss(pointerHand);
    audio::play("touch_obj.mp3");
    toolOUT(Departure::PieceDish);
    starPl({407, 240});
    rollingSheet->run(jumpTo(0.2, {435, 352}, {.height = 10}), hide());

    workHand->after(0.2, becomes("hand_animation_6.png"));
    workHand->run(repeat(3, wait(0.3), shake(workHand, 0.2)));
    workHand->after(2.5, hide());
    if (isFirst) run(sound("chak.mp3"), wait(0.2), sound("chak.mp3"));

    rolls[rollIndex]->run(wait(2.5), show(), jumpTo(0.2, {285, isFirst ? 283 : 263}, {.height = 100}),
                          sound("jump_once.mp3"), pulse(0.1), [this] {
                              starPl({264, 240});
                              step = awaitTap(rollIndex, 1);
                          });
    wiggle(arrowLeft, kArrowLeft, 2.5);
    step = Step::HandRolling;
}

void Recipe2::tightenRoll() {
    const int tap = int(step) - int(awaitTap(rollIndex, 1)) + 1;
    audio::play("touch_obj.mp3");
    rolls[rollIndex]->setImage(numbered("sushi_animation_{}.png", tap + 1));
    rolls[rollIndex]->run(repeat(2, scaleTo(0.1, {1.05, 1}), scaleTo(0.1, 1)));
    step = Step::Tightening;
    if (tap == kTapsPerRoll) return finishRoll();

    // The arrows, and at last the hand, ask for the next tap.
    if (tap == 1) {
        wiggle(arrowLeft, kArrowLeft, 0.2);
    } else {
        dismiss(arrowLeft);
        dismiss(arrowRight);
    }
    if (tap >= 2 && tap <= 4) wiggle(arrowRight, kArrowRight, 0.2);
    if (tap == 5) {
        after(0.2, [this] {
            if (step == awaitTap(rollIndex, kTapsPerRoll)) arrowjump(Pointer::Roll);
        });
    }

    after(tap == 1 ? 0.5 : 0.1, [this, tap] {
        starPl(kStarsAfterTap[tap]);
        step = awaitTap(rollIndex, tap + 1);
    });
}

void Recipe2::finishRoll() {
    dismiss(pointerHand);
    after(0.5, [this] {
        starPl(kStarsAfterTap[kTapsPerRoll]);
        if (rollIndex == 1) toolIN(Arrival::RollDish);
    });
    rolls[rollIndex]->run(wait(1), hopTo(kHops[rollIndex].onBoard), rollIndex == 1 ? pulse(0.1) : scaleTo(0.1, 1));
    rolls[rollIndex]->run(wait(1.3), hopTo(kHops[rollIndex].onDish), scaleTo(0.1, 0.8));

    if (rollIndex < kRolls) {
        after(1.2, [this] { fetchMoreRice(); });
    } else {
        layOutRolls();
    }
}

void Recipe2::fetchMoreRice() {
    starPl(kHops[rollIndex].stars);
    step = Step::AwaitSpoon;
    toolIN(Arrival::RiceBowl);
    workHand->setImage("hand_morvi.png");
    workHand->setVisible(true);
    workHand->setScale(0);
    workHand->setPosition(kWorkHandParked);
    toolIN(Arrival::WorkHand);
    rollingSheet->setPosition(kRollingSheetParked);
}

/// Everything leaves, and under a flash the board comes back with the four rolls standing on it.
void Recipe2::layOutRolls() {
    static constexpr Numbered<Vec2, kRolls> kOnBoard{{{{456, 396}, {657, 390}, {446, 223}, {663, 223}}}};
    after(2.1, [this] {
        step = Step::Rolled;
        toolOUT(Departure::Board);
    });
    whiteFlash->after(2.8, flash(0.5));
    after(3.5, [this] {
        choppingBoard->setPosition({452, 282});
        for (int i = 1; i <= kRolls; ++i) {
            rolls[i]->setScale(1);
            rolls[i]->setPosition(kOnBoard[i]);
        }
    });
    after(4.1, [this] { toolIN(Arrival::Toppings); });
    after(5.4, [this] { handoneway(Hint::ToppingToRoll); });
}

}  // namespace zembrolia

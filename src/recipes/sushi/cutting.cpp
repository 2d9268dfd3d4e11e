// Five taps on the knife cut the roll in six. The slices fly to a dish, which holds three at a time.

#include "recipes/sushi/sushi.h"

namespace zembrolia {
namespace {

struct Cut {
    double rollShifts;  ///< To the left.
    Vec2 sparkle;
    double sparkleDelay;
};

constexpr Numbered<Cut, sushi::kSlices - 1> kCuts{{{
    {50, {166, 280}, 0.9},
    {50, {276, 286}, 0.9},
    {70, {222, 197}, 0.9},
    {100, {166, 281}, 0.7},
    {140, {222, 197}, 1},
}}};

Action leapTo(Vec2 place) {
    return backOut(jumpTo(0.3, place, {.height = 200}));
}

}  // namespace

void sushi::cutRoll() {
    const int slice = int(step) - int(Step::FirstCut) + 1;
    const Cut& cut = kCuts[slice];
    audio::play("cutfood_1.mp3");
    knife->run(backOut(scaleTo(0.2, 1.1)), backIn(scaleTo(0.2, 1)));
    knife->run(wait(0.6), becomes("knife_change.png"), wait(0.2), becomes("knifes.png"),
               jumpTo(0.2, kKnife, {.height = 200}));
    flyToDish(slice, 0.6, together(leapTo(kSlicesOnDish[slice]), rotateTo(0.3, 720)));
    cutFrame->run(wait(0.7), becomes(numbered("cut_{}_morvi.png", slice + 1)), moveBy(0, {-cut.rollShifts, 0}));

    const Action sparkle = [this, at = cut.sparkle] { particleTouch(at); };
    after(cut.sparkleDelay, repeat(step == Step::LastCut ? 2 : 1, sparkle));
    if (step == Step::ThirdCut) changeDish();
    if (step == Step::LastCut) finishCutting();

    after(step == Step::ThirdCut ? 3.5 : 0.75, [this, next = following(step)] { step = next; });
    step = step == Step::FirstCut ? Step::CuttingFirstSlice : Step::Busy;
}

/// The slice flies on its side, and a picture of it standing on end takes over where it lands.
void sushi::flyToDish(int slice, double delay, const Action& flight) {
    rollSlices[slice]->run(wait(delay), sound("jumping.mp3"), show(), flight, hide());
    sushiPieces[slice]->after(delay + 0.3, show());
}

void sushi::changeDish() {
    after(1.6, [this] { toolOUT(Departure::FirstDish); });
    after(3.5, [this] { toolCome(Arrival::SushiDish); });
}

/// What is left of the roll is the sixth slice.
void sushi::finishCutting() {
    knife->after(0.8, jumpTo(0.2, {606, 223}, {.height = 150}));
    runOnAll({knife, cutFrame}, sequence(wait(1.2), hide()));
    flyToDish(kSlices, 1.2, leapTo({241, 167}));
    after(2, [this] { toolOUT(Departure::LastDish); });
    whiteFlash->after(2.6, flash(0.7));
    after(3.1, [this] { toolCome(Arrival::Plates); });
    platePreview->after(3.2, scaleTo(0.1, 1));
}

}  // namespace zembrolia

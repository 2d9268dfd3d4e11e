// A raw slice goes on each ball: on its own one, whichever it was dragged to.

#include <algorithm>

#include "recipes/rice_balls/rice_balls.h"

namespace zembrolia {

void Recipe3::touchSlices(Vec2 touch) {
    for (int i = 1; i <= kBalls; ++i) {
        // A slice that has been placed lies hidden on its ball.
        if (!rawSlices[i]->isVisible() || !rawSlices[i]->contains(touch)) continue;
        dismiss(hintHand);
        audio::play("touch_obj.mp3");
        pickedSlice = i;
        rawSlices[i]->setZ(100);
        rawSlices[i]->setRotation(90);
        step = Step::HoldSlice;
        return;
    }
}

void Recipe3::dragSlice(Vec2 touch) {
    Sprite* slice = rawSlices[pickedSlice];
    slice->setPosition(touch);
    if (std::ranges::any_of(ballSlices, [slice](const Node* target) { return slice->intersects(target); })) laySlice();
}

/// It goes back to the dish even if it was caught in flight, which may have been at the screen's very edge.
void Recipe3::releaseSlice() {
    audio::play("drop2.mp3");
    rawSlices[pickedSlice]->setRotation(0);
    rawSlices[pickedSlice]->run(moveTo(0.9, kRawSlices[pickedSlice]), pulse(0.1));
    step = Step::AwaitSlice;
}

void Recipe3::laySlice() {
    const Vec2 onBall = kSlicesOnBalls[pickedSlice];
    audio::play("touch_obj.mp3");
    rawSlices[pickedSlice]->run(moveTo(0.4, onBall), wait(0.1), pulse(0.1), sound("jump_once.mp3"),
                                jumpTo(0.1, onBall, {.height = 150}), hide());
    ballSlices[pickedSlice]->run(wait(0.8), show(), wobble());
    after(2.8, [this, onBall] { starPl(onBall); });
    after(3, [this] { step = Step::AwaitSlice; });
    step = Step::Busy;
    if (++placedSlices < kBalls) return;

    after(3.1, [this] {
        step = Step::AwaitTorch;
        toolOUT(Departure::Slices);
    });
    after(5, [this] { toolIN(Arrival::Torch); });
    after(6.2, [this] { handoneway(Hint::TorchToBall); });
}

}  // namespace zembrolia

// Every move of the flame over a ball fades the seared slice in a little over the raw one.

#include "recipes/rice_balls/rice_balls.h"

namespace zembrolia {
namespace {

constexpr Vec2 kFlameTip{-156, 16};
constexpr int kSearedOpacity = 251;
constexpr float kPercentPerMove = 0.1012F;

}  // namespace

void Recipe3::takeTorch() {
    // It may still be on its way back, which would end by putting it out.
    litTorch->stopActions();
    litTorch->setScale(1);
    torchReturn.cancel();

    dismiss(hintHand);
    progressBack->setVisible(true);
    torch->setVisible(false);
    litTorch->setVisible(true);
    torchFlame->setVisible(true);
    loopSound.start("fire_spray.mp3");
    step = Step::HoldTorch;
}

void Recipe3::dragTorch(Vec2 touch) {
    litTorch->setPosition(touch);
    touchFollower->setPosition(touch + kFlameTip);
    for (int ball = 1; ball <= kBalls; ++ball) {
        if (touchFollower->intersects(ballSlices[ball])) sear(ball);
    }
    if (searCount == kBalls) finishSearing();
}

/// Where the hand's slide ends: the finger holds the flame over the next ball still to sear.
Vec2 Recipe3::torchHintEnd() const {
    for (const Sprite* slice : ballSlices) {
        if (slice->position() != kAside) return slice->position() - kFlameTip - kHintFingertip;
    }
    return {213, 354};
}

void Recipe3::releaseTorch() {
    torchFlame->setVisible(false);
    audio::play("drop2.mp3");
    loopSound.stop();
    litTorch->run(moveTo(0.9, kTorch), pulse(0.1), hide());
    torchReturn.once(1.1);
    after(1.1, [this] { handoneway(Hint::TorchToBall); });
    step = Step::AwaitTorch;
}

void Recipe3::sear(int ball) {
    Sprite* seared = searOverlays[ball];
    if (seared->opacity() < kSearedOpacity) {
        loopSound.resume();
        seared->setOpacity(seared->opacity() + 1);
        seared->run(forever(wobble()));
        progressBar->setPercent(progressBar->percent() + kPercentPerMove);
        return;
    }
    ++searCount;
    loopSound.pause();
    seared->stopActions();
    seared->setOpacity(255);
    seared->run(wobble());
    particleTouch(seared->position());
    // Out of the flame's reach, so that it counts once.
    ballSlices[ball]->setPosition(kAside);
}

void Recipe3::finishSearing() {
    loopSound.stop();
    progressBack->setVisible(false);
    torchFlame->setVisible(false);
    litTorch->run(moveTo(0.5, kTorch), hide());
    torch->run(wait(0.5), show(), moveTo(1, parked(kTorch)), sound("item_gone.mp3"));
    whiteFlash->after(3, flash(0.7));
    after(3, [this] { toolIN(Arrival::Plates); });
    step = Step::Seared;
}

}  // namespace zembrolia

// Four times a spoonful of rice goes from the bowl to the hand, which squeezes it into a ball.

#include "recipes/rice_balls/rice_balls.h"

namespace zembrolia {
namespace {

/// How a finished ball leaves the hand.
struct Toss {
    // Seconds from the drop until the ball shows and flies off.
    double delay;
    double height;
    Vec2 sparkles;
};
constexpr Numbered<Toss, Recipe3::kBalls> kTosses{{{
    {6, 200, {184, 349}},
    {7, 200, {471, 374}},
    {7, 200, {152, 145}},
    {7, 300, {476, 132}},
}}};

constexpr const char* kEmptyHand = "hand_animation_11.png";

Action squeeze() {
    // The doubled {0} writes the number twice, so 2 gives "hand_animation_22.png". The empty hand,
    // 11, is left out.
    return animate(numbered("hand_animation_{0}{0}.png", 2, 8), 0.4);
}

}  // namespace

void Recipe3::takeSpoon() {
    dismiss(hintHand);
    // The spoon may still be gliding back from releaseSpoon, and that move would pull it from the
    // finger.
    spoon->stopActions();
    if (step == Step::AwaitFullSpoon) loopSound.arm("hand_making.mp3");
    step = step == Step::AwaitSpoon ? Step::HoldSpoon : Step::HoldFullSpoon;
}

void Recipe3::dragSpoon(Vec2 touch) {
    spoon->setPosition(touch);
    if (step == Step::HoldSpoon) {
        dismiss(hintHand);
        if (spoon->intersects(bowlHitBox)) scoopRice();
    } else if (spoon->intersects(handHitBox)) {
        dropRiceInHand();
    }
}

void Recipe3::releaseSpoon() {
    loopSound.stop();
    audio::play("drop2.mp3");
    spoon->run(moveTo(0.7, {931, 383}));
    step = step == Step::HoldSpoon ? Step::AwaitSpoon : Step::AwaitFullSpoon;
}

void Recipe3::scoopRice() {
    audio::play("chak.mp3");
    spoon->run(tiltTo(0.3, -15));
    spoon->setImage("spoon21_morvi.png");
    particleTouch({838, 262});
    handoneway(Hint::RiceToHand);
    // This is not a holding step, so the spoon stops following the finger and has to be touched
    // again to carry the rice.
    step = Step::AwaitFullSpoon;
}

void Recipe3::dropRiceInHand() {
    // ballCount still holds the number of finished balls, so the one in the making is the next: 0
    // gives ball 1.
    const int ball = ballCount + 1;
    spoon->setPosition({599, 426});
    spoon->setImage("spoon2_morrvi.png");
    spoon->run(tiltTo(0.5, -15), moveTo(0.5, kSpoon));
    spoon->after(6.2, tiltTo(0.1, 0));
    particleTouch({309, 262});

    audio::play("jump_once.mp3");
    appreciate_sound();
    riceLump->setPosition({498, 330});
    riceLump->run(show(), jumpTo(0.3, ball == 1 ? Vec2{436, 235} : Vec2{338, 240}, {.height = 100}));
    riceLump->after(2.5, hide());

    shapeBall(ball);
    // Shuts out touches on the spoon until openHandAfter sets AwaitSpoon.
    step = Step::Busy;
    if (ball < kBalls) {
        openHandAfter(ball);
    } else {
        finishBalls();
    }
}

void Recipe3::shapeBall(int ball) {
    // The upper hand is done at 2.5 seconds, as the lump hides, and the squeeze takes over at 2.6.
    upperHand->run(wait(0.6), show(), moveTo(1, {423, 114}), scaleTo(0.4, 1.1), scaleTo(0.5, 1), hide());
    shapingHand->after(2.6, squeeze());
    after(2.4, [this] { loopSound.resume(); });
    after(5.2, [this] { loopSound.stop(); });

    const Toss& toss = kTosses[ball];
    // The flying ball is only needed for the jump. The one in shapedBalls takes its place where it
    // lands, which leaves this one free to be placed again later.
    riceBalls[ball]->run(wait(toss.delay), show(), jumpTo(0.2, kShapedBalls[ball], {.height = toss.height}),
                         sound("jump_once.mp3"), place(kAside), [this, ball] {
                             shapedBalls[ball]->setVisible(true);
                             particleTouch(kTosses[ball].sparkles);
                         });
}

/// The empty hand swells twice to ask for more rice.
void Recipe3::openHandAfter(int ball) {
    shapingHand->run(wait(ball == 1 ? 6.2 : 11.2), becomes(kEmptyHand), pulse(0.2));
    if (ball == 2) after(11.2, sound("jump_once.mp3"));
    // Runs beside the sequence above, not after it: for ball 1 the swells start at 6.2 and 7
    // seconds.
    shapingHand->run(wait(7), becomes(kEmptyHand), pulse(0.1));
    after(7, [this, ball] {
        ballCount = ball;
        step = Step::AwaitSpoon;
    });
    after(8.3, [this] { handoneway(Hint::SpoonToBowl); });
}

/// Everything leaves, and under a flash the board comes back with the four balls on it.
void Recipe3::finishBalls() {
    ballCount = kBalls;
    shapingHand->run(wait(7.2), becomes(kEmptyHand), scaleTo(0.2, 0));
    // The white is full at 9.3 seconds and gone at 9.9. The rice things start to leave at 8.4
    // while it thickens, and the slices are called at 9.6 as it clears.
    whiteFlash->run(wait(8.3), show(), fadeTo(1, 255), fadeTo(0.6, 0), sound("star_animation.mp3"));
    after(8.4, [this] { toolOUT(Departure::Rice); });
    after(9.6, [this] { toolIN(Arrival::Slices); });
    after(11.8, [this] { handoneway(Hint::SliceToBall); });
}

}  // namespace zembrolia

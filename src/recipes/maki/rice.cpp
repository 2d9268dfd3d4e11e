// Before each roll a spoonful of rice goes from the bowl to the hand, which pats it flat.

#include "recipes/maki/maki.h"

namespace zembrolia {
namespace {

// From the touch to the bowl of the spoon: a finger at (900, 400) puts touchFollower at (790,
// 270).
constexpr Vec2 kSpoonTip{-110, -130};
constexpr Rect kPalm{369, 241, 2, 2};

}  // namespace

void Recipe2::takeSpoon() {
    dismiss(hintHand);
    // Stops the twitching and any move home, which would fight with the finger.
    riceSpoon->stopActions();
    if (step == Step::AwaitFullSpoon) loopSound.arm("hand_making.mp3");
    step = step == Step::AwaitSpoon ? Step::HoldSpoon : Step::HoldFullSpoon;
}

void Recipe2::dragSpoon(Vec2 touch) {
    riceSpoon->setPosition(touch);
    touchFollower->setPosition(touch + kSpoonTip);
    if (step == Step::HoldSpoon) {
        // Scooping sets AwaitFullSpoon, which ends the drag. The spoon stays where it is, and
        // lifting the finger doesn't send it home.
        if (touchFollower->intersects(bowlHitBox)) scoopRice();
        return;
    }
    dismiss(pointerHand);
    if (riceSpoon->intersects(kPalm)) spreadRice();
}

void Recipe2::releaseSpoon() {
    loopSound.stop();
    audio::play("drop2.mp3");
    riceSpoon->run(moveTo(0.7, kSpoon));
    // The delay equals the length of the move home, so the twitching begins when the spoon has
    // arrived.
    callAttentionToSpoon(0.7);
    step = step == Step::HoldSpoon ? Step::AwaitSpoon : Step::AwaitFullSpoon;
}

void Recipe2::callAttentionToSpoon(double delay) {
    riceSpoon->after(delay, twitching());
}

void Recipe2::scoopRice() {
    riceSpoon->run(tiltTo(0.3, -15));
    riceSpoon->setImage("spoon21_morvi.png");
    particleTouch({838, 262});
    handoneway(Hint::RiceToBoard);
    step = Step::AwaitFullSpoon;
}

void Recipe2::spreadRice() {
    spoonRice->setPosition({428, 305});
    spoonRice->run(show(), jumpTo(0.3, {371, 233}, {.height = 100}));
    spoonRice->after(1.5, hide());

    riceSpoon->setPosition({499, 378});
    // Back to the first image, so that the next roll starts with an empty spoon.
    riceSpoon->setImage("spoon2_morrvi.png");
    riceSpoon->run(together(moveTo(0.3, {533, 406}), tiltTo(0.5, -15)));
    riceSpoon->after(0.5, moveTo(0.5, kSpoon));
    riceSpoon->after(7, tiltTo(0.1, 0));
    particleTouch({369, 239});

    secondHand->run(show(), place(kSecondHandParked), wait(0.6), moveTo(1, {423, 114}), scaleTo(0.4, 1.1),
                    scaleTo(0.5, 1), hide());
    workHand->after(2.6, animate(numbered("hand_animation_{}.png", 1, 5), 0.4));
    after(2.5, [this] { loopSound.resume(); });
    after(4.5, [this] { loopSound.stop(); });

    after(0.9, [this] { toolOUT(Departure::RiceBowl); });
    after(6, [this] { toolIN(Arrival::RollingSheet); });
    after(7.3, [this] {
        // The pointer is only for a child who hasn't touched the rolling sheet yet; startRoll has
        // already changed step otherwise.
        if (step == Step::AwaitRollingSheet) arrowjump(Pointer::RollingSheet);
    });
    // Set at once, so the rest of this drag is ignored, although the rolling sheet doesn't slide
    // in until 6 seconds later.
    step = Step::AwaitRollingSheet;
}

}  // namespace zembrolia

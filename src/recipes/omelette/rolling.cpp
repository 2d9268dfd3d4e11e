// One stick rolls the omelette up in three taps, and a second helps to lift it out.

#include "recipes/omelette/omelette.h"

namespace zembrolia {

// Each step leaves a state that the checks after it refuse, so one touch does one thing: a pick-up
// gives HoldFirst, and a tap gives a Rolling state.
void Tamagoyaki_Recipe::touchSticks(Vec2 touch) {
    if (stickState == Stick::AwaitFirst && pickUp(stickTool, stickOne, touch)) stickState = Stick::HoldFirst;
    if (awaitsRollTap() && stickOne->contains(touch)) rollOmelette();
    if (stickState == Stick::AwaitSecond && pickUp(stickTool, stickTwo, touch)) stickState = Stick::HoldSecond;
}

void Tamagoyaki_Recipe::dragStick(Vec2 touch) {
    const bool isFirst = stickState == Stick::HoldFirst;
    Sprite* stick = isFirst ? stickOne : stickTwo;
    carry({stick}, touch);
    // The stick is laid as soon as it meets the ring, without waiting for the finger to lift.
    if (!stick->intersects(stickRing)) return;

    if (isFirst) {
        stickState = Stick::AwaitRoll1;
        layStick(stick, {653, 421});
        // The counter stick was hidden by pickUp and now waits off the screen, until ToolCome
        // shows it again as the second one.
        glideAside({stickTool}, kRightWing);
        ArrowCome(Arrow::Stick, 0.1);
    } else {
        stickState = Stick::Laid;
        layStick(stick, {652, 501});
        finishStage(0.2);
    }
}

void Tamagoyaki_Recipe::releaseStick() {
    const bool isFirst = stickState == Stick::HoldFirst;
    stickState = isFirst ? Stick::AwaitFirst : Stick::AwaitSecond;
    returnToThumb(isFirst ? stickOne : stickTwo, stickTool);
    missTarget(Hint::ToPan);
}

void Tamagoyaki_Recipe::layStick(Sprite* stick, Vec2 place) {
    audio::play("intersect.mp3");
    // Just below the top layer of the pan, so that the layer covers the stick where they overlap.
    stick->setZ(panTop->z() - 1);
    stick->setPosition(place);
    applaud(place);
}

void Tamagoyaki_Recipe::rollOmelette() {
    // The picture changes at once, but `next` is set only when the stick has arrived, which keeps
    // taps out during the move.
    const auto roll = [this](Stick busy, int frame, Vec2 place, Stick next) {
        stickState = busy;
        panEgg->setImage(numbered("Egg_F_Final_{}_t_vosk.png", frame));
        stickOne->run(moveTo(0.2, place), [this, next] { stickState = next; });
    };
    ArrowHide();
    audio::play("machine_swipe.mp3");
    if (stickState == Stick::AwaitRoll1) return roll(Stick::Rolling1, 3, {657, 458}, Stick::AwaitRoll2);
    if (stickState == Stick::AwaitRoll2) return roll(Stick::Rolling2, 4, {663, 510}, Stick::AwaitRoll3);

    // After the last turn the stick slips under the roll, and the second one is offered.
    roll(Stick::Rolling3, 5, {663, 537}, Stick::AwaitSecond);
    // The first wait lets the 0.2-second turn above end. The stick drops below the egg in drawing
    // order only after it has slipped down.
    stickOne->run(
        wait(0.2), moveTo(0.2, {670, 570}), [this] { stickOne->setZ(panEgg->z() - 1); }, sound("wonderful.mp3"));
    // `stage` is still Roll, so ToolCome offers the stick again, just as the two moves of 0.2
    // seconds end.
    arrivalTimer.once(0.4);
}

void Tamagoyaki_Recipe::swapStoveForPlate() {
    whiteFlash->run(fadeTo(0.5, 255), fadeTo(0.5, 0));
    // The flash is whitest at 0.5 seconds: the pan goes shortly before that and the plate comes
    // shortly after. The sticks change place while hidden, so their jump is not seen.
    after(0.3, [this] {
        setAllVisible(std::array{stoveTop, stoveKnob, panBack, panEgg, panTop, stickOne, stickTwo}, false);
        for (Sprite* stick : {stickOne, stickTwo}) stick->setPosition({521, 68});
        stickOne->setRotation(0);
        stickTwo->setRotation(15);
    });
    after(0.6, [this] { setAllVisible(std::array{omelettePlate, wholeOmelette, stickOne, stickTwo}, true); });
}

}  // namespace zembrolia

// Seven dumplings are fried in oil, and lifted out one by one with chopsticks.

#include "recipes/dumplings/dumplings.h"

namespace zembrolia {
namespace {

constexpr Vec2 kOilPouring{346, 613};
constexpr Numbered<Vec2, pelmeni::kFried> kDumplingsInPan{
    {{{460, 469}, {602, 444}, {728, 395}, {643, 316}, {517, 362}, {379, 382}, {500, 300}}}};
// From the finger.
constexpr Vec2 kStickTips{-90, -200};
// The tips feel for a dumpling and the grip is where it is held. With the finger at (400, 500) the
// probe is at (310, 300) while reaching and at (310, 349) while carrying.
constexpr Vec2 kStickGrip{-90, -151};
constexpr Rect kOverPlate{188, 220, 100, 100};

}  // namespace

void pelmeni::touchFrying(Vec2 touch) {
    if (hand->picksUp(oilState, oilThumb, touch)) oilShadow->setVisible(false);
    if (taps(stoveState, stoveButton, touch)) lightStove();
    for (int i = 1; i <= kFried; ++i) {
        // The state stays Armed between drops, so the turn given to a dropped dumpling is what
        // keeps it from being dropped again.
        if (dumplingState == Tap::Armed && !isTaken(doughRounds[i]) && doughRounds[i]->contains(touch)) dropInPan(i);
    }
    if (chopstickState == Sticks::Armed && chopsticks[1]->contains(touch)) takeChopsticks();
}

void pelmeni::dragFrying(Vec2 touch) {
    if (carries(oilState, oilThumb, touch, oilFry->box())) pourOil();
    // One branch per move: the drag that catches a dumpling does not also carry it.
    if (chopstickState == Sticks::Empty) {
        reachForDumpling(touch);
    } else if (chopstickState == Sticks::Loaded) {
        carryDumpling(touch);
    }
}

/// Loaded chopsticks stay where they are, and the next drag carries them on.
void pelmeni::releaseFrying() {
    if (oilState == Tool::Held) {
        handoneway(Hint::OilToPan);
        oilShadow->after(0.5, show());
        flyHome(oilState, oilThumb, kOil);
    }
    if (chopstickState == Sticks::Empty) {
        // The sticks cannot be taken again until the first one is home and arms them.
        chopstickState = Sticks::Returning;
        chopstickThumb->after(0.5, show());
        chopsticks[2]->run(backOut(moveTo(0.5, kChopsticks + kSecondStick)), hide());
        chopsticks[1]->run(backOut(moveTo(0.5, kChopsticks)), hide(), [this] { chopstickState = Sticks::Armed; });
    }
}

// The oil in the pan spreads from 0.3 to 1.8 seconds and pouring ends at 2.4. The thumb then takes
// over from the pouring picture at the same spot and needs another second to get home before
// toolGo is called.
void pelmeni::pourOil() {
    liftTool(oilThumb, oilPour, kOilPouring);
    oilParticle->setVisible(true);
    loopSound.start("oilPour.mp3");
    panOil->after(0.3, scaleTo(1.5, 1));

    const auto stopPouring = [this] {
        oilPour->setVisible(false);
        toolEndParticle(panOil->position());
        loopSound.stop();
        oilParticle->setVisible(false);
    };
    oilThumb->run(wait(2.4), stopPouring, sound("tool_back.mp3"), place(kOilPouring), show(), moveTo(1, kOil),
                  [this] { toolGo(Departure::Oil); });
}

// The dumplings are called for at once, while bubbles and steam follow 2 seconds later.
void pelmeni::lightStove() {
    toolEndParticle(stoveButton->position());
    stoveButton->setImage("Button_on_foccacio_cake.png");
    stoveFire->setVisible(true);
    toolCome(Arrival::Dumplings);
    after(2, [this] {
        oilFry->setVisible(true);
        setAllVisible(oilBubbles, true);
        steamParticle->setVisible(true);
    });
}

void pelmeni::dropInPan(int number) {
    Sprite* dumpling = doughRounds[number];
    const Vec2 inPan = kDumplingsInPan[number];
    hand->tapFeedback();
    panOil->setGlobalZ(1.2);
    toolEndParticle(dumpling->position());
    // Marks the dumpling as taken. The full turn that follows ends at 360.1, so the mark survives
    // it.
    dumpling->setRotation(0.1);
    dumpling->run(together(moveTo(0.5, inPan), rotateBy(0.5, 360)), jumpTo(0.2, inPan, {.height = 100}));
    // The seventh drop starts the frying without waiting for that dumpling to land.
    if (++repeatCount == kFried) fry();
}

// The bar starts at 0.5 seconds and is full at 5.5, when the chopsticks come; it is cleared at
// 5.7. The counter goes back to 0 because it will next count the dumplings lifted out.
void pelmeni::fry() {
    repeatCount = 0;
    dumplingState = Tap::Tapped;
    showProgress();
    progressBack->setPosition({661, 680});
    progressBar->setPosition({661, 680});
    progressBar->after(0.5, fillTo(5, 100));
    after(5.5, [this] { toolCome(Arrival::Chopsticks); });
    after(5.7, [this] { clearProgress(); });
}

void pelmeni::takeChopsticks() {
    hand->tapFeedback();
    chopstickState = Sticks::Empty;
    chopstickThumb->setVisible(false);
    setAllVisible(chopsticks, true);
    // Puts both sticks back on one level, as the last catch raised the second above its dumpling.
    for (Node* stick : chopsticks) stick->setGlobalZ(1.2);
}

void pelmeni::holdChopsticks(Vec2 touch, Vec2 reach) {
    chopsticks[1]->setPosition(touch);
    chopsticks[2]->setPosition(touch + kSecondStick);
    // Made small so that it stands for a point between the sticks and touches one dumpling rather
    // than its neighbours.
    touchFollower->setScale(0.1);
    touchFollower->setPosition(touch + reach);
}

// Turned dumplings are skipped, so the marks left by dropInPan must have been cleared before the
// sticks are used. The search ends at the first hit, and a single dumpling is caught.
void pelmeni::reachForDumpling(Vec2 touch) {
    holdChopsticks(touch, kStickTips);
    for (int i = 1; i <= kFried; ++i) {
        if (isTaken(doughRounds[i]) || !doughRounds[i]->intersects(touchFollower)) continue;
        chopstickState = Sticks::Loaded;
        chopstickTarget = i;
        audio::play("pick_up_tool.mp3");
        chopsticks[1]->run(repeat(2, rotateTo(0.1, 15), rotateTo(0.1, -15, 0)));
        chopsticks[2]->run(repeat(2, rotateTo(0.1, -15), rotateTo(0.1, 15, 0)));
        // The dumpling lies between the two sticks.
        doughRounds[i]->setGlobalZ(1.3);
        chopsticks[2]->setGlobalZ(1.4);
        return;
    }
}

void pelmeni::carryDumpling(Vec2 touch) {
    Sprite* dumpling = doughRounds[chopstickTarget];
    holdChopsticks(touch, kStickGrip);
    // Follows the probe, which holdChopsticks has just moved to the grip.
    dumpling->setPosition(touchFollower->position());
    if (!touchFollower->intersects(kOverPlate)) return;

    const Vec2 spot = kDumplingsOnPlate[chopstickTarget];
    // Ends the carrying before the dumpling is placed, so the next drag cannot pull it off the
    // plate.
    chopstickState = Sticks::LayingDown;
    // Marks it again, this time as lifted out, so the sticks pass over it.
    dumpling->setRotation(0.1);
    dumpling->setPosition(spot);
    dumpling->run(together(jumpTo(0.2, spot, {.height = 100}), pulse(0.2)));
    toolEndParticle(spot);
    if (++repeatCount < kFried) {
        snapChopsticks(2);
        // Two snaps of 0.2 seconds each are over by now. The child has to touch the sticks again
        // to go on.
        after(0.4, [this] { chopstickState = Sticks::Armed; });
    } else {
        repeatCount = 0;
        snapChopsticks(4);
        changeToPlates();
    }
}

void pelmeni::snapChopsticks(int times) {
    chopsticks[1]->run(repeat(times, rotateTo(0.1, 15), rotateTo(0.1, 0)));
    chopsticks[2]->run(repeat(times, rotateTo(0.1, -15), rotateTo(0.1, 0)));
}

// Everything of the stove is hidden under full white, and the serving plate grows from scale 0 to
// 0.6 there before the choice opens.
void pelmeni::changeToPlates() {
    const auto serve = [this] {
        setAllVisible(std::array{stove, stoveButton, pan, oilFry, panOil, stoveFire, workPlate}, false);
        setAllVisible(chopsticks, false);
        setAllVisible(oilBubbles, false);
        setAllVisible(dumplings(), false);
        steamParticle->setVisible(false);
        servingPlate->setScale(0.6);
        plates->open(0);
    };
    whiteFlash->run(fadeTo(0.5, 255), serve, wait(0.3), fadeTo(0.3, 0));
}

}  // namespace zembrolia

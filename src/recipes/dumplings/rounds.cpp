// A piece of dough is rolled flat and stamped into eight rounds, which are stacked on the plate.

#include "recipes/dumplings/dumplings.h"

namespace zembrolia {
namespace {

constexpr const char* kPinAtRest = "belan_pelmeni_replace.png";
constexpr Vec2 kPinOnDough{512, 148};
// Offset from the finger to the ring of the cutter, used for the hit test in dragCutter.
constexpr Vec2 kCutterRing{0, -110};
// Where the cutter itself stands to stamp each mark, 73 to 76 above the mark's own position: mark
// 4 is at {626, 174} and its stamping point at {627, 250}.
constexpr Numbered<Vec2, pelmeni::kRounds> kStampingPoints{
    {{{451, 492}, {667, 472}, {768, 355}, {627, 250}, {407, 250}, {218, 322}, {256, 445}, {508, 362}}}};
constexpr Vec2 kStack{880, 127};

}  // namespace

void pelmeni::touchRounds(Vec2 touch) {
    if (taps(doughPieceState, middlePiece(), touch)) placeMiddlePiece();
    if (hand->picksUp(rollingPinState, rollingPin, touch)) {
        rollingPin->setImage("belan_pelmeni.png");
        rollingPinShadow->setVisible(false);
    }
    // Tested by hand because the pin is tapped here, not picked up. rollDough then moves the state
    // on to Working, so further taps during the rolling are ignored.
    if (rollingPinState == Tool::AwaitTap && rollingPin->contains(touch)) rollDough();
    hand->picksUp(cutterState, roundCutter, touch);
    for (Sprite* round : doughRounds) {
        if (!isTaken(round) && taps(roundsState, round, touch)) stackRound(round);
    }
}

// The pin counts as delivered when it reaches the box of the middle piece. It snaps to its start,
// and the tap that rolls it is accepted half a second later.
void pelmeni::dragRounds(Vec2 touch) {
    if (carries(rollingPinState, rollingPin, touch, middlePiece()->box())) {
        rollingPin->setPosition(kPinOnDough);
        after(0.5, [this] { awaitRoll(); });
    }
    if (cutterState == Tool::Held) dragCutter(touch);
}

// Undoes the pick-up in touchRounds: the pin gets its resting image back, and the shadow returns
// after 0.5 s.
void pelmeni::releaseRounds() {
    if (rollingPinState == Tool::Held) {
        handoneway(Hint::PinToDough);
        rollingPinShadow->after(0.5, show());
        flyHome(rollingPinState, rollingPin, kRollingPin, becomes(kPinAtRest));
    }
    if (cutterState == Tool::Held) flyHome(cutterState, roundCutter, kCutter, {}, 1);
}

void pelmeni::placeMiddlePiece() {
    const auto land = [this] {
        toolEndParticle(kFlouredPatch);
        middlePiece()->setGlobalZ(0);
        rolledSheet->setVisible(true);
    };
    // Lifts the piece over its neighbours for the jump, as piece 3 is built later and would be
    // drawn over it. land puts it back to 0.
    middlePiece()->setGlobalZ(0.1);
    // The jump takes 0.5 s and the three scalings 0.16 + 0.18 + 0.16 = 0.5 s, so the outer pieces
    // and the plate leave just as the dough settles.
    middlePiece()->run(jumpTo(0.5, kFlouredPatch, {.height = 100}), land, scaleTo(0.16, 1.1), scaleTo(0.18, 1.5),
                       scaleTo(0.16, 1));
    for (Node* piece : {doughPieces[1], doughPieces[3]}) piece->after(1, moveTo(0.5, offLeft(piece->position())));
    workPlate->run(wait(1), moveTo(0.5, offLeft(kPlateAtLeft)), [this] { toolCome(Arrival::RollingPin); });
}

void pelmeni::awaitRoll() {
    rollingPinState = Tool::AwaitTap;
    handoneway(Hint::RollingPin);
}

void pelmeni::rollDough() {
    constexpr std::string_view kFrames = "Bread_animation_0{}_pelmeni.png";
    hand->tapFeedback();
    rollingPinState = Tool::Working;
    rollingPin->run(repeat(3, moveTo(0.5, {512, 470}), moveTo(0.5, kPinOnDough)));
    if (repeatCount == 0) {
        repeatCount = 1;
        middlePiece()->run(animate(numbered(kFrames, 1, 3), 1));
        after(3.2, [this] {
            toolEndParticle(kFlouredPatch);
            awaitRoll();
        });
        return;
    }
    // The counter is shared with stamp and stackRound, which expect to start from 0.
    repeatCount = 0;
    middlePiece()->run(animate(numbered(kFrames, 4, 5), 1));
    rollingPin->run(wait(3.2), moveTo(0.5, kRollingPin), becomes(kPinAtRest), [this] {
        rollingPinShadow->setVisible(true);
        toolEndParticle(kFlouredPatch);
        toolGo(Departure::RollingPin);
    });
}

void pelmeni::dragCutter(Vec2 touch) {
    roundCutter->setPosition(touch);
    // The follower is shrunk to a small probe at the ring, so a mark is hit by the ring and not by
    // the whole cutter image. With the finger at {648, 260} the probe is at {648, 150}.
    touchFollower->setScale(0.1);
    touchFollower->setPosition(touch + kCutterRing);
    for (int mark = 1; mark <= kRounds; ++mark) {
        // Hidden marks have been stamped already. Returning at the first hit gives one stamp per
        // drag event, even if the probe touches two marks.
        if (roundMarks[mark]->isVisible() && roundMarks[mark]->intersects(touchFollower)) return stamp(mark);
    }
}

void pelmeni::stamp(int mark) {
    const Vec2 at = kStampingPoints[mark];
    // Counts stamps and not mark numbers, so the marks may be done in any order. The result is
    // kept in a local, which the later callbacks copy.
    const bool isLast = ++repeatCount == kRounds;
    cutterState = Tool::Busy;
    roundMarks[mark]->setVisible(false);
    roundCutter->setPosition(at);
    toolEndParticle(at);
    loopSound.start("Shape_Click.mp3");

    const auto lift = [=, this] {
        loopSound.stop();
        doughRounds[mark]->setVisible(true);
        // The last round has been cut, so the sheet beneath goes and the separate rounds remain.
        if (isLast) middlePiece()->setVisible(false);
    };
    // The cutter stays Busy for 0.2 + 1 + 0.5 = 1.7 s. After the last stamp it is not armed again,
    // and the counter is cleared for the stacking.
    roundCutter->run(wait(0.2), jumpTo(1, at, {.height = 20, .jumps = 3}), lift, moveTo(0.5, kCutter), [=, this] {
        if (isLast) {
            repeatCount = 0;
            toolGo(Departure::Cutter);
        } else {
            cutterState = Tool::Armed;
        }
    });
}

void pelmeni::stackRound(Sprite* round) {
    const int height = ++repeatCount;
    // The height doubles as global z, so a later round lies on top of the earlier ones. The plate,
    // raised to 1 on arrival, must drop to 0 or it would tie with the first round.
    round->setGlobalZ(height);
    workPlate->setGlobalZ(0);
    toolEndParticle(round->position());
    // With the full turn added this ends at 360.1, not 0. bringDumplings sets the rotation back to
    // 0.
    round->setRotation(0.1);
    round->run(together(moveTo(0.5, kStack), rotateBy(0.5, 360)), jumpTo(0.2, kStack, {.height = 200}),
               moveTo(0.1, kStack + Vec2{0, 10 * (height - 1)}), [=, this] {
                   if (height == kRounds) return carryStackOff();
                   roundsState = Tap::Armed;
               });
}

void pelmeni::carryStackOff() {
    // The rounds lose their stacking heights on the way, as they share one target. Their z goes
    // back to 0 after the move, when the order can no longer be seen to change.
    runOnAll(doughRounds,
             sequence(wait(1.5), moveTo(0.5, {1500, 122}), onNode([](Node& round) { round.setGlobalZ(0); })));
    workPlate->run(wait(1.5), moveTo(0.5, {1500, 118}), [this] {
        repeatCount = 0;
        toolCome(Arrival::Filling);
    });
}

}  // namespace zembrolia

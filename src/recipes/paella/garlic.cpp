// A bulb is smashed under the flat of a knife, and its four cloves are chopped.

#include "recipes/paella/paella.h"

namespace zembrolia {

using namespace paella;

namespace {

// Takes the garlic from whole bulb to twelve bits on the small plate. garlicStep holds the
// progress: the bulb and the flat knife are dragged as tools, one tap smashes the bulb, another
// spreads the cloves, and two taps chop each clove. Stages follow one another through bring and
// sendAway with delays that let the running animations end. The same four clove sprites, three
// loose bits and one knife serve all turns.
constexpr Vec2 kBulbOnBoard{632, 342};
constexpr Vec2 kFlatOfBlade{-7, 246};
constexpr Vec2 kCuttingSpot{568, 328};
constexpr Numbered<Vec2, 4> kClovesLaidOut{{{{728, 384}, {726, 319}, kCuttingSpot, {724, 255}}}};
// Clove 3 comes first because layOutCloves already puts it on kCuttingSpot; fetchNextClove slides
// the others there.
constexpr Numbered<int, 4> kCloveOfTurn{3, 1, 2, 4};
// The two taps cut at the first two places. The third is where the knife hops after the second
// tap.
constexpr Numbered<double, 3> kKnifeX{539, 567, 607};
constexpr Numbered<Vec2, 3> kChoppedBits{{{{521, 337}, {559, 326}, {592, 331}}}};
constexpr int kStepsPerClove = 4;

}  // namespace

void Spanish_Paella::bringBoardAndBulb() {
    audio::play("tool_comes in-1.mp3");
    chopBoard->run(enterFromRight(kBoard));
    after(1.5, [this] {
        bringTool({.step = &garlicStep,
                   .waiting = AwaitBulb,
                   .resting = garlicBulb,
                   .home = kBulb,
                   .hint = kLeftToBoard,
                   .isDoneAt = toolTouches(chopBoard),
                   .onDone = [this] { layBulbOnBoard(); }},
                  enterFromLeft(kBulb));
    });
}

void Spanish_Paella::layBulbOnBoard() {
    audio::play("jumping.mp3");
    garlicBulb->setPosition(kBulbOnBoard);
    garlicBulb->run(backOut(scaleTo(0.8, 1.1)), backOut(scaleTo(0.8, 1)));
    after(1, sound("jumping.mp3"));
    cheerAfter(1.5, kBoardBurst);
    bring(Group::FlatKnife, 3);
}

void Spanish_Paella::bringFlatKnife() {
    bringTool({.step = &garlicStep,
               .waiting = AwaitFlatKnife,
               .resting = knifeThumb,
               .twin = sideKnife,
               .home = kFlatKnife,
               .hint = kLeftToBoard,
               .isDoneAt = [this](Vec2 touch) { return probeReaches(garlicBulb, touch + kFlatOfBlade, 2.5); },
               .onDone = [this] { layKnifeOnBulb(); }},
              enterFromLeft(kFlatKnife));
}

void Spanish_Paella::layKnifeOnBulb() {
    audio::play("jumping.mp3");
    land(sideKnife, {626, 117});
    after(0.6, randomSound);
    // The hand arrives after 1 second, just as the pointer below begins to show where to tap.
    smashHand->run(wait(0.5), moveTo(0.5, kSmashHand), jumpTo(0.5, kSmashHand + Vec2{0, 20}, {.height = 10}),
                   moveTo(0.5, kSmashHand));
    pointAt({817, 324}, 1, 1);
}

void Spanish_Paella::smashBulb() {
    garlicStep = Smashed;
    audio::play("touch_.mp3");
    dismiss(hintHand);
    smashHand->run(rotateTo(0.2, 30), wait(0.2), rotateTo(0.2, 0));
    chopBoard->after(0.6, wobble(0.08));
    // The bulb goes at the same moment as the cloves appear, so the board is never seen empty or
    // with both.
    garlicBulb->after(0.6, hide());
    runOnAll(garlicCloves, sequence(wait(0.6), show()));
    after(0.7, sound("Hit_S.mp3"));
    cheerAfter(0.7, kBoardBurst);
    sendAway(Group::FlatKnifeLeaves, 0.8);
}

void Spanish_Paella::removeFlatKnife() {
    audio::play("whoosh.mp3");
    // The knife starts to leave after its two half-second scalings, level with the hand's delay of
    // 1 second, and both are gone when the cloves stage comes at 1.5.
    sideKnife->run(scaleTo(0.5, 1.3), scaleTo(0.5, 1), moveTo(0.5, kFlatKnife + kOffLeft));
    smashHand->after(1, moveTo(0.5, kSmashHand + kOffTop));
    bring(Group::Cloves, 1.5);
}

void Spanish_Paella::offerCloves() {
    garlicStep = AwaitClove;
    audio::play("tool_comes in-1.mp3");
    pointAt({669, 279}, 1);
}

void Spanish_Paella::layOutCloves() {
    garlicStep = LayingOutCloves;
    audio::play("touch_.mp3");
    dismiss(hintHand);
    for (int i = 1; i <= garlicCloves.size(); ++i) {
        garlicCloves[i]->run(place(kClovesLaidOut[i]), scaleTo(0.3, 1.2), scaleTo(0.3, 1));
    }
    after(0.1, randomSound);
    bring(Group::Clove1, 1);
}

void Spanish_Paella::bringKnifeForClove(int turn) {
    // Set outright rather than counted up, because the second tap on a clove leaves the step at an
    // odd offset. Turn 3 starts at FirstChop + 8.
    garlicStep = FirstChop + kStepsPerClove * (turn - 1);
    audio::play("tool_comes in-1.mp3");
    raiseKnife({kKnifeX[1], 99});
    pointAt({612, 40}, 0.3);
    if (turn == 1) smallPlate->run(enterFromLeft(kSmallPlate, 0.4), bounce());
}

/// The first tap takes one bit off the clove, and the second the other two.
void Spanish_Paella::chopClove() {
    // Offset 6 gives turn 2 and tap 2. The increment makes the offset odd while the knife works;
    // after a first tap the callback makes it even again.
    const int turn = (garlicStep - FirstChop) / kStepsPerClove + 1;
    const int tap = (garlicStep - FirstChop) % kStepsPerClove / 2 + 1;
    ++garlicStep;
    chop({kKnifeX[tap], 114}, {kKnifeX[tap], 94});
    run(repeat(3, sound("cutfood_Velka.mp3")));
    cutOffBit(turn, tap, 0.6);
    moveKnifeOn({kKnifeX[tap + 1], 114});
    if (tap == 1) return after(0.6, [this] { ++garlicStep; });

    cutOffBit(turn, 3, 1.2);
    cheerAfter(1.5, kBoardBurst);
    sendAway(following(toolCounter), 2);
}

void Spanish_Paella::cutOffBit(int turn, int bit, double delay) {
    const bool isLast = bit == choppedBits.size();
    // Three bits per clove in a row: turn 4 with bit 3 is piece 12, the last on the plate.
    Sprite* piece = garlicPieces[3 * (turn - 1) + bit];
    const Action flight =
        isLast ? backOut(jumpTo(0.3, piece->position(), {.height = 200})) : toss(0.3, piece->position());

    cutThrough(delay);
    // Bits 1 and 2 leave the clove smaller, with frames 2 and 3; after the last bit nothing is
    // left of it to show.
    garlicCloves[kCloveOfTurn[turn]]->after(
        delay, isLast ? hide() : becomes(numbered("Velka_Garlic_open_ani_{}.png", bit + 1)));
    choppedBits[bit]->run(place(kChoppedBits[bit]), wait(delay), show(), flight, hide());
    // Both kinds of flight last 0.3 seconds, so the resting piece appears just as the flying bit
    // lands and hides. That frees the bit for the next clove.
    piece->after(delay + 0.3, show());
}

void Spanish_Paella::fetchNextClove(int turn) {
    audio::play("whoosh.mp3");
    lowerKnife();
    garlicCloves[kCloveOfTurn[turn]]->after(0.9, glideTo(kCuttingSpot, 0.4));
    bring(following(toolCounter), 1.5);
}

void Spanish_Paella::removeGarlic() {
    clearBoard();
    // One picture of the whole heap replaces the twelve pieces, and it leaves with the same bounce
    // and exit as the plate to stay on it.
    setAllVisible(garlicPieces, false);
    garlicCutThumb->run(show(), bounce(), exitLeft(kOnSmallPlate));
    smallPlate->run(bounce(), exitLeft(kSmallPlate));
    bring(Group::Sausage, 1.5);
}

}  // namespace zembrolia

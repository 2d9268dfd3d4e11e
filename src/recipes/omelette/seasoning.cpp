// Milk and salt go on to the eggs; pepper follows later, on to the vegetables.

#include "recipes/omelette/omelette.h"

namespace zembrolia {
namespace {

constexpr Vec2 kShakerOverBowl{723, 600};
constexpr double kShakerAngle = -140;

/// Two shakes, which take the two seconds of a pour.
Action shake(Vec2 from, Vec2 reach) {
    return repeat(2, moveTo(0.5, from + reach), moveTo(0.5, from));
}

}  // namespace

void Tamagoyaki_Recipe::bringSeasoning(const Seasoning& seasoning, double x) {
    glideAside({seasoning.thumb}, x);
    HandOneWay(Hint::Seasoning, 1);
}

void Tamagoyaki_Recipe::takeSeasoning(Seasoning& seasoning, Vec2 touch) {
    // A seasoning in hand or already used is refused, so it cannot be poured twice.
    if (seasoning.state == Tool::Ready && pickUp(seasoning.thumb, seasoning.inHand, touch)) {
        seasoning.state = Tool::Held;
    }
}

void Tamagoyaki_Recipe::dragMilk(Vec2 touch) {
    carry({milk.inHand}, touch);
    // The first yolk stands for the whole bowl as the target, for the milk and for the salt.
    if (!milk.inHand->intersects(yolks[1])) return;
    pourSeasoning(milk, {792, 555}, -60, wait(2));
    runStream(milk, sequence([this] { milkSoundId = audio::play("pouring-milk.mp3"); }, wait(2),
                             [this] { audio::stop(milkSoundId); }));
}

void Tamagoyaki_Recipe::dragSalt(Vec2 touch) {
    constexpr Vec2 kReach{30, 30};
    carry({salt.inHand}, touch);
    if (!salt.inHand->intersects(yolks[1])) return;
    pourSeasoning(salt, kShakerOverBowl, kShakerAngle, shake(kShakerOverBowl, kReach));
    // The grains swing from their own place by the same reach and in the same time as the shaker,
    // so the two stay together.
    runStream(salt, rattleDuring(shake(salt.stream->position(), kReach)));
}

void Tamagoyaki_Recipe::dragPepper(Vec2 touch) {
    carry({pepper.inHand}, touch);
    // The first box is a point of the carry bowl, taken as it is: a spot just beside the pepper's place.
    const Vegetable& carrot = vegetables[kCarrot];
    if (!pepper.inHand->intersects(carrot.inCarryBowl) && !pepper.inHand->intersects(carrot.inGlassBowl)) return;
    pourSeasoning(pepper, kShakerOverBowl, kShakerAngle, shake(kShakerOverBowl, {8, 8}));
    // The pepper's stream stays where it is; the wait only has to match the two seconds of
    // shaking.
    runStream(pepper, rattleDuring(wait(2)));
}

void Tamagoyaki_Recipe::releaseSeasoning(Seasoning& seasoning) {
    seasoning.state = Tool::Ready;
    returnToThumb(seasoning.inHand, seasoning.thumb);
    missTarget(Hint::Seasoning);
}

// `pouring` must last two seconds, because the delays below are fixed. Moving over takes 0.3 and
// tipping 0.5, so the pour runs from 0.8 to 2.8, when praise is due. Turning back and flying home
// take 0.5 each, which ends at 3.8, when the counter picture returns. The departure starts at 3
// and waits one second more, so the thumb is visible again before it slides away at 4.
void Tamagoyaki_Recipe::pourSeasoning(Seasoning& seasoning, Vec2 over, double angle, const Action& pouring) {
    seasoning.state = Tool::Used;
    seasoning.inHand->run(moveTo(0.3, over), tipAndFlyHome(angle, pouring), hide());
    seasoning.inBowl->after(0.8, scaleTo(2, 1));
    seasoning.thumb->after(3.8, show());
    praiseTimer.once(2.8);
    finishStage(3);
}

void Tamagoyaki_Recipe::runStream(const Seasoning& seasoning, const Action& pouring) {
    seasoning.stream->run(wait(0.8), show(), pouring, hide(), [this] { GenralParticleSmall({658, 327}); });
}

// The stop is part of the sequence, so the rattle lasts exactly as long as the action passed in.
Action Tamagoyaki_Recipe::rattleDuring(const Action& pouring) {
    return sequence([this] { saltSound.start("SaltSound.mp3"); }, pouring, [this] { saltSound.stop(); });
}

}  // namespace zembrolia

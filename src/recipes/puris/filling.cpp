// Each of seven puris is cracked open, then gets a spoonful of masala, then one of spiced water.

#include "recipes/puris/puris.h"

namespace zembrolia {
namespace {

constexpr Vec2 kSpoonTip{-48, -100};
constexpr Vec2 kInSpoon{-65, -77};
/// The puris from the left, the way both spoons come, so that the cup meets no other on its way to the first.
constexpr std::array kFromTheLeft{2, 5, 1, 3, 6, 4, 7};

}  // namespace

void paniPuri::touchWholePuris(Vec2 touch) {
    for (int puri = 1; puri <= kPuris; ++puri) {
        if (puriStates[puri] == Puri::Whole && puriTargets[puri]->contains(touch)) crackPuri(puri);
    }
    if (crackCount < kPuris) return;
    toolCompleteTimer.once(1);
    after(2.5, invite(Hint::MasalaToPuri));
}

/// The hand lets go where the spoon's cup, not its own fingertip, lies on the next puri still to fill.
Vec2 paniPuri::fillingHintEnd(Puri unfilled) const {
    const auto* next = std::ranges::find_if(kFromTheLeft, [&](int puri) { return puriStates[puri] == unfilled; });
    const int puri = next == kFromTheLeft.end() ? kFromTheLeft.front() : *next;
    return puriTargets[puri]->position() - kSpoonTip - kHintFingertip;
}

void paniPuri::crackPuri(int puri) {
    acceptTap(Step::AwaitMasalaSpoon, "tool_picked.mp3");
    ++crackCount;
    puriStates[puri] = Puri::Cracked;
    puriTargets[puri]->setVisible(false);
    wholePuris[puri]->setVisible(false);
    crackedPuris[puri]->setVisible(true);
    crackBursts[puri]->restart();
    crackBursts[puri]->setVisible(true);
    after(0.5, [this] {
        if (crackCount < kPuris) becomeFree(Step::AwaitCracks);
    });
    praiseTimer.once(0.5);
}

void paniPuri::takeFillingSpoon(Sprite* spoon, Sprite* spoonful) {
    pickUp(spoon, {{spoon}, {spoonful, kInSpoon}}, [this, spoonful] {
        spoonful->setVisible(false);
        touchState = TouchState::Free;
    });
    spoonful->setVisible(true);
    setAllVisible(puriTargets, true);
}

void paniPuri::takeWaterSpoon() {
    takeFillingSpoon(waterSpoon, spoonWater);
    setWaterSpoonLifted(true);
}

/// At rest it stands in the water, behind the front of the glass.
void paniPuri::setWaterSpoonLifted(bool lifted) {
    for (Sprite* part : {waterSpoon, spoonWater}) part->setGlobalZ(lifted ? 1 : 0);
}

void paniPuri::dragMasalaSpoon() {
    carryFilling({.before = Puri::Cracked,
                  .after = Puri::WithMasala,
                  .count = masalaCount,
                  .portions = puriMasala,
                  .clip = "tool_picked.mp3",
                  .awaiting = Step::AwaitMasalaSpoon,
                  .next = Step::AwaitWaterSpoon});
    if (masalaCount == kPuris) after(3.5, invite(Hint::WaterToPuri));
}

void paniPuri::dragWaterSpoon() {
    carryFilling({.before = Puri::WithMasala,
                  .after = Puri::WithWater,
                  .count = waterCount,
                  .portions = puriWater,
                  .clip = "water_drop_panipuri.mp3",
                  .awaiting = Step::AwaitWaterSpoon,
                  .next = Step::AwaitPlate});
    if (!isHolding()) after(1.7, [this] { setWaterSpoonLifted(false); });
    if (waterCount < kPuris) return;
    flashTimer.once(3);
    bringPlates();
}

/// A spoon that reaches two puris in one move fills both.
void paniPuri::carryFilling(const Filling& filling) {
    for (int puri = 1; puri <= kPuris; ++puri) {
        if (puriStates[puri] == filling.before && tipTouches(puriTargets[puri], kSpoonTip)) fillPuri(filling, puri);
    }
    if (filling.count < kPuris) return;
    resetRings(puriTargets.items);
    toolCompleteTimer.once(2);
}

void paniPuri::fillPuri(const Filling& filling, int puri) {
    step = filling.next;
    ++filling.count;
    puriStates[puri] = filling.after;
    puriTargets[puri]->setScale(0);

    Sprite* spoon = held.front().sprite;
    Sprite* spoonful = held.back().sprite;
    const Vec2 hole = puriTargets[puri]->position();
    const Vec2 overHole = hole + Vec2{80, 140};
    spoon->run(moveTo(0.1, overHole));
    spoon->run(wait(1.2), goHome(), [this, filling] {
        if (filling.count < kPuris) becomeFree(filling.awaiting);
    });
    spoonful->run(moveTo(0.1, overHole + kInSpoon), wait(0.1), jumpTo(0.5, hole, {.height = 25}), scaleTo(0.5, 1),
                  hide(), moveTo(0.5, heldToolHome + kInSpoon), scaleTo(0.5, 0.75));
    filling.portions[puri]->after(1.2, show());
    playFor(1, filling.clip);
    praiseTimer.once(1.2);
}

void paniPuri::releaseFillingSpoon() {
    putBack();
    setAllVisible(puriTargets, false);
}

void paniPuri::releaseWaterSpoon() {
    releaseFillingSpoon();
    after(0.5, [this] { setWaterSpoonLifted(false); });
}

}  // namespace zembrolia

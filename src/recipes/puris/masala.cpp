// Onion, coriander leaves and five spices go onto the boiled potato, and are stirred in.

#include "recipes/puris/puris.h"

namespace zembrolia {
namespace {

constexpr Vec2 kWoodSpoonTip{-51, -124};

/// A double somersault onto the potato.
Action tumbleTo(double seconds, Vec2 place) {
    // The jump and the two full turns share `seconds`; the picture is hidden 0.1 s after landing,
    // so a flight lasts seconds + 0.1 in all.
    return sequence(together(backOut(jumpTo(seconds, place, {.height = 200})), rotateTo(seconds, 720)),
                    rotateTo(0.1, 0), hide());
}

}  // namespace

void paniPuri::takeOnionBowl() {
    const std::array parts{onionBowl.inHand, onionPieces, onionBowlRim};
    // The lambda keeps its own copy of the array, so it can still run once this function has
    // returned.
    const auto hideParts = [parts] { setAllVisible(parts, false); };
    pickUp(onionBowl.thumb, {{onionBowl.inHand}, {onionPieces}, {onionBowlRim}},
           sequence(hideParts, setDown(onionBowl), invite(Hint::ToBowl)));
    onionBowl.thumb->setVisible(false);
    setAllVisible(parts, true);
}

void paniPuri::dragOnionBowl() {
    if (!onionBowl.inHand->intersects(masalaTarget)) return;
    constexpr Vec2 kTippingPlace{593, 500};
    tipIntoMasala(onionBowl.inHand, onionBowlRim, kTippingPlace, masalaOnion);
    // From tipping to vanishing takes 0.1 + 0.1 + 0.9 + 0.1 = 1.2 s, the delay after which
    // tipIntoMasala shows the heap. Change one and the other must follow.
    onionPieces->run(moveTo(0.1, kTippingPlace), rotateTo(0.1, -60), tumbleTo(0.9, masalaOnion->position()));
    onionPieces->after(0.2, [this] { onionPieces->setGlobalZ(1); });
}

void paniPuri::dragLeaves() {
    if (!mintBowl->intersects(masalaTarget)) return;
    constexpr Vec2 kTippingPlace{600, 450};
    tipIntoMasala(mintBowl, mintBowlRim, kTippingPlace, masalaCoriander);
    // Again 1.2 s in all: 0.1 + 0.1 + 0.2 + 0.7 + 0.1.
    bowlIngredients[kCoriander]->run(moveTo(0.1, kTippingPlace), rotateTo(0.1, -60), moveTo(0.2, {478, 424}),
                                     tumbleTo(0.7, masalaCoriander->position()));
}

void paniPuri::tipIntoMasala(Sprite* bowl, Sprite* rim, Vec2 place, Sprite* heap) {
    // With step moved past holdingStep, touchMoved stops dragging the bowl and touchEnded no
    // longer puts it back, which leaves it to the actions below.
    advance(1);
    bowl->run(tipOver(place, 0.9), goHome());
    rim->run(tipOver(place, 0.9), moveTo(0.5, heldToolHome));
    heap->after(1.2, show());
    playFor(0.9, "spa_flower.mp3");
    changeTools(1.8);
}

// Each finger move with the tip on the potato is one stir. From an empty bar the 197th reaches
// 98.5 percent, the first value above isStirred's 98.
void paniPuri::dragWoodSpoon() {
    if (!tipTouches(boiledPotato, kWoodSpoonTip)) return woodSpoon->setGlobalZ(1);

    const Stir stir{.spoon = woodSpoon,
                    .clip = "bowl_mix_new-slower.mp3",
                    .clipLasts = 1.46,
                    .rising = {mixedOnion, mixedCoriander},
                    .falling = {masalaOnion, masalaCoriander, masalaPepper, masalaCumin, masalaChilli},
                    .spoonRests = {550, 400}};
    stirOnce(stir);
    if (!isStirred()) return;
    finishStir(stir);
    // Cracking is invited 1.5 s after the flash, which finishStir has set for 2.5 s.
    after(4, sequence(invite(Tap::Crack), [this] { setAllVisible(puriTargets, true); }));
}

}  // namespace zembrolia

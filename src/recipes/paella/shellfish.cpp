// Prawns, and then clams, go from the tray to their places on the rice, one at a time.

#include "recipes/paella/paella.h"

namespace zembrolia {

using namespace paella;

// Lays a set of shellfish on the tray and lets them be dragged one by one to their guides, with
// the same code for prawns and clams. A touch picks an unplaced piece and stores its number in
// kind.held, which dragging, landing and releasing then rely on. The step goes up by one while a
// piece is held and by one more while it lands, and returns to the awaiting step for the next
// piece.
void Spanish_Paella::bringShellfish(Shellfish& kind, CookStep waiting, HintPath hint) {
    cookStep = waiting;
    audio::play("tool_comes in-1.mp3");
    bringTray();
    for (int i = 1; i <= Shellfish::kCount; ++i) {
        kind.pieces[i]->run(place(kind.traySpots[i] + kOffRight), show(), moveTo(0.5, kind.traySpots[i]),
                            bounce(0.8, Shellfish::kScaleOnTray));
    }
    showWay(hint);
}

void Spanish_Paella::takeShellfish(Shellfish& kind, Vec2 touch) {
    for (int i = 1; i <= Shellfish::kCount; ++i) {
        if (kind.isPlaced[i] || !kind.pieces[i]->contains(touch)) continue;
        ++cookStep;
        kind.held = i;
        kind.isDragging = false;
        audio::play("touch_.mp3");
        dismiss(hintHand);
        // Ends the beckoning, a slide in or a flight home, which would otherwise go on moving the
        // piece against the finger.
        kind.pieces[i]->stopActions();
        kind.pieces[i]->setScale(1);
        kind.guides[i]->run(guideAppears());
        return;
    }
}

void Spanish_Paella::dragShellfish(Shellfish& kind, Vec2 touch) {
    Sprite* piece = kind.pieces[kind.held];
    if (piece->contains(touch)) kind.isDragging = true;
    if (!kind.isDragging) return;
    piece->setPosition(touch);
    if (piece->intersects(kind.guides[kind.held])) landShellfish(kind);
}

void Spanish_Paella::landShellfish(Shellfish& kind) {
    // Taken before the step goes up again: a prawn held at 81 gives 80, the step is 82 while it
    // hops, and 80 comes back after half a second.
    const int waiting = cookStep - 1;
    const Vec2 spot = kind.guides[kind.held]->position();
    ++cookStep;
    kind.isPlaced[kind.held] = true;
    kind.guides[kind.held]->setVisible(false);
    land(kind.pieces[kind.held], spot);
    after(0.5, [this, waiting, spot] {
        cookStep = waiting;
        audio::play("intersect_Velka.mp3");
        GenralParticleSmall(spot);
        randomSound();
    });
    if (std::ranges::count(kind.isPlaced, false) > 0) return;

    cheerAfter(1.5);
    // The counter still names the arrival, so Prawns (59) gives PrawnsLeave (60) and Clams (61)
    // gives ClamsLeave (62).
    sendAway(following(toolCounter), 3);
}

void Spanish_Paella::releaseShellfish(Shellfish& kind) {
    --cookStep;
    audio::play("tool_fly_back copy.mp3");
    kind.guides[kind.held]->run(guideVanishes());
    kind.pieces[kind.held]->setScale(Shellfish::kScaleOnTray);
    // Dragged or not: it may have been caught in the air.
    kind.pieces[kind.held]->run(flyHome(kind.traySpots[kind.held]));
}

}  // namespace zembrolia

// The stove is lit and the oil poured; five puris go in, puff up and are skimmed out.

#include "app/button_pulse.h"
#include "recipes/puris/puris.h"

namespace zembrolia {
namespace {

// From the skimmer's anchor, not its middle, to the edge that scoops.
constexpr Vec2 kSkimmerTip{-195, -130};
constexpr Vec2 kOnSkimmer{-130, -105};

// Changes the drawing order in the middle of a sequence, as dropOnPlate needs for the fall.
Action drawnAt(double globalZ) {
    return onNode([globalZ](Node& node) { node.setGlobalZ(globalZ); });
}

}  // namespace

void paniPuri::lightStove() {
    acceptTap(Step::AwaitOil, "pick_up_tool.mp3");
    stoveFire->setVisible(true);
    stove->setImage("Stove_On_pani_puri.png");
    toolComeTimer.once(0.5);
}

void paniPuri::dragOil() {
    if (!oil.inHand->intersects(oilRing)) return;
    step = Step::AwaitRawPuri;
    oilStream->run(showWhilePouring());
    oilSpread->after(0.2, scaleTo(2, 1));
    // The bottle is home at 2.9: 2.3 for pouring, 0.1 of waiting, 0.5 for the way. Only then does
    // setDown swap it for its thumb, just ahead of the progress at 3.
    oil.inHand->run(tipOver({470, 465}, 2), wait(0.1), goHome(), setDown(oil));
    loopFor(2, "making_coconut_oil_pouring.mp3");
    // Waits until the spreading oil has reached full size at 2.2.
    after(2.5, [this] { oilAnimation(); });
    toolCompleteTimer.once(3);
    toolOutTimer.once(3.3);
    after(5, invite(Hint::PuriToPan));
}

void paniPuri::oilAnimation() {
    oilShimmer->run(show(), forever(animate(numbered("Oil_Frame{}_pani_puri.png", 1, 2), 0.2)));
    runOnAll(bubbles, sequence(show(), forever(animate(numbered("Bubble{}_pani_puri.png", 1, 7), 0.1))));
}

void paniPuri::takeRawPuri(int puri) {
    // Lifts the puri above everything drawn at 0, including the stage's later sprites such as the
    // pan's front.
    rawPuris[puri]->setGlobalZ(1);
    pickUp(rawPuris[puri], {{rawPuris[puri]}}, invite(Hint::PuriToPan));
}

void paniPuri::dragRawPuri(int puri) {
    if (!rawPuris[puri]->intersects(panRing)) return;
    // As with the mint bowl, taking and dropping are one step each.
    advance(1);
    // Gone after 0.5 + 0.5 = 1, when its copy in the oil appears at the same place and the fire
    // flares for half a second.
    rawPuris[puri]->run(jumpTo(0.5, {312, 512}, {.height = 1}),
                        together(moveTo(0.5, oilPuris[puri]->position()), rotateTo(0.5, 360, 0)), hide());
    oilPuris[puri]->after(1, show());
    smallFires[puri]->run(wait(1), show(), wait(0.5), hide());
    soundTimer->after(0.5, sound("liquid_pour.mp3"));
    // Goes by the puri's number, not by a count, so the puris have to be taken in order, with
    // kFried as the last.
    if (puri == kFried) return puffUp();
    after(2, invite(Hint::PuriToPan));
}

void paniPuri::puffUp() {
    toolCompleteTimer.once(1);
    steam->after(2, show());
    loopFor(4, "Tea_Boil.mp3", 2);
    // At 5.5 the flat puris shrink away while the puffed ones, built with no height, rise to full
    // size over 0.5.
    runOnAll(oilPuris, sequence(wait(5.5), scaleTo(0.25, 0)));
    runOnAll(panPuris, sequence(wait(5.5), scaleTo(0.5, 1)));
    toolComeTimer.once(7);
}

void paniPuri::takeSkimmer() {
    pickUp(skimmer, {{skimmer}, {skimmerTop}}, invite(Hint::SkimmerToPan));
}

void paniPuri::dragSkimmer() {
    // The scooped puri is not among the held pieces, so it has to be brought along here on each
    // move.
    skimmerPuri->setPosition(skimmer->position() + kOnSkimmer);
    // Stops as soon as one is loaded: the skimmer carries a single puri, even if its edge touches
    // two.
    for (int puri = 1; puri <= kFried && !scoopLoaded; ++puri) {
        // Visibility doubles as the record of which puris are still in the pan.
        if (panPuris[puri]->isVisible() && tipTouches(panPuris[puri], kSkimmerTip)) scoopPuri(puri);
    }
    if (scoopLoaded && skimmer->intersects(puriPlate)) dropOnPlate();
}

/// Where the hand's slide ends: the finger holds the skimmer's edge over the next puri still in the pan.
Vec2 paniPuri::skimmerHintEnd() const {
    for (const Sprite* puri : panPuris) {
        if (puri->isVisible()) return puri->position() - kSkimmerTip - kHintFingertip;
    }
    return {340, 340};
}

void paniPuri::scoopPuri(int puri) {
    scoopLoaded = true;
    audio::play("tool_picked.mp3");
    panPuris[puri]->setVisible(false);
    skimmerPuri->run(show(), repeat(2, squashPulse()));
}

// Both the skimmer and its load act on their own from here; the player gets the skimmer back after
// one second unless this was the last puri.
void paniPuri::dropOnPlate() {
    step = Step::AwaitMint;
    // The places on the plate fill in order of arrival, whichever puri was scooped.
    Sprite* fried = friedPuris[++friedCount];
    const bool isLast = friedCount == kFried;
    const Vec2 landing = fried->position() + Vec2{0, isLast ? 10 : 0};
    // Lands after 0.1 + 0.1 + 0.5 + 0.5 = 1.2, when the resting puri shows in its place. It is
    // drawn on top for the last leg only and put back to 0 for the next scoop.
    skimmerPuri->run(moveTo(0.1, {858, 189}), wait(0.1), jumpTo(0.5, {858, 375}, {.height = 1}), drawnAt(1),
                     together(moveTo(0.5, landing), rotateBy(0.5, 360)), hide(), drawnAt(0));
    fried->after(1.2, show());
    runOnAll({skimmer, skimmerTop}, sequence(moveTo(0.1, {988, 294}), wait(0.4), moveTo(0.5, heldToolHome)));

    if (isLast) {
        toolCompleteTimer.once(1.8);
        toolOutTimer.once(2);
        flashTimer.once(3.5);
        toolComeTimer.once(5);
        return;
    }
    // The skimmer is home at 0.1 + 0.4 + 0.5 = 1. Until the flag is cleared, no other puri can be
    // scooped.
    after(1, [this] {
        becomeFree(Step::AwaitSkimmer);
        scoopLoaded = false;
        HandOneWay(Hint::SkimmerToPan);
    });
    praiseTimer.once(1.5);
}

/// With a puri on it, the skimmer waits in the air for the next drag.
void paniPuri::releaseSkimmer() {
    // putBack moves only the held pieces, so it would leave the scooped puri behind.
    if (!scoopLoaded) putBack();
}

}  // namespace zembrolia

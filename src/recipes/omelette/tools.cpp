// What slides in and out between the stages, and how any tool is picked up, carried and put back.

#include "recipes/omelette/omelette.h"

namespace zembrolia {

void Tamagoyaki_Recipe::glideAside(std::initializer_list<Node*> nodes, double x, double delay) {
    // The height is read now, not when the delay is over, so a node should not be moving up or
    // down when this is called.
    for (Node* node : nodes) node->after(delay, glideTo({x, node->position().y}));
}

void Tamagoyaki_Recipe::finishStage(double departureDelay) {
    // Serve has no stage after it, so this must not be called from there.
    stage = Stage(int(stage) + 1);
    departureTimer.once(departureDelay);
}

// Goes by `stage` alone, so it can be called again within a stage to offer the same tool once
// more, as happens with the second stick.
void Tamagoyaki_Recipe::ToolCome() {
    after(0.6, sound("plate_Come.mp3"));
    switch (stage) {
        case Stage::Eggs: return bringEggs();
        case Stage::Milk: return bringSeasoning(milk, 143);
        case Stage::Salt: return bringSeasoning(salt, 159);
        case Stage::Pepper: return bringSeasoning(pepper, 159);
        case Stage::Beat:
        case Stage::Mix: glideAside({mixerThumb}, 203); return HandOneWay(Hint::Mixer, 1);
        case Stage::Strain: return bringSieve();
        // The board comes once, with the first vegetable, and then stays for the other two.
        case Stage::LayCarrot: glideAside({choppingBoard}, 464); [[fallthrough]];
        case Stage::LayWhiteOnion:
        case Stage::LayOnion: return bringVegetable();
        case Stage::CutCarrot:
        case Stage::CutWhiteOnion:
        case Stage::CutOnion: vegKnife->run(glideTo(kKnifeRest)); return HandOneWay(Hint::Knife, 1);
        case Stage::PourCarrot:
        case Stage::PourWhiteOnion:
        case Stage::PourOnion: return bringCarryBowl();
        case Stage::LightStove: return ArrowCome(Arrow::Knob, 1.5);
        case Stage::Oil: return bringOil();
        case Stage::PourEgg: glideAside({eggBowlBack, eggBowlFront}, 878); return HandOneWay(Hint::ToPan, 1);
        // The stick needs show() because pickUp hid it when the first one was taken.
        case Stage::Roll: stickTool->run(show(), glideTo({932, 224})); return HandOneWay(Hint::ToPan, 1);
        case Stage::Slice: omeletteKnife->run(glideTo(kKnifeRest)); return HandOneWay(Hint::Knife, 1);
        case Stage::Serve: return bringPlates();
    }
}

/// Clears the last stage away to make room for the present one.
void Tamagoyaki_Recipe::ToolBack() {
    after(0.6, sound("plate_Come.mp3"));
    // Departures that wait a second first set this to 2, so the new tool still starts a second
    // after the old one. For the salt that means leaving at 4 seconds from the start of its pour
    // and the mixer coming at 5.
    double arrivalDelay = 1;
    switch (stage) {
        case Stage::Eggs:
        // Neither starts an arrival. Nothing comes before the eggs, and the oil is brought by
        // turnKnob.
        case Stage::Oil: return;
        case Stage::Milk:
            glideAside({eggBasketBack, eggBasketFront}, kLeftWing, 1);
            arrivalDelay = 2;
            break;
        case Stage::Salt:
            glideAside({milk.thumb}, kLeftWing, 1);
            arrivalDelay = 2;
            break;
        case Stage::Beat:
            glideAside({salt.thumb}, kLeftWing, 1);
            centreMixingBowl();
            arrivalDelay = 2;
            break;
        case Stage::Strain:
            glideAside({mixerThumb}, kLeftWing);
            clearProgress();
            break;
        case Stage::LayCarrot: clearSieve(); break;
        case Stage::CutCarrot:
        case Stage::CutWhiteOnion:
        case Stage::CutOnion:
            glideAside({vegPlate}, kLeftWing, 1);
            arrivalDelay = 2;
            break;
        // These three stages all follow a cut vegetable, the last of them after the onion, so the
        // knife leaves and the board is cleared in the same way.
        case Stage::LayWhiteOnion:
        case Stage::LayOnion:
        case Stage::PourCarrot:
            glideAside({vegKnife}, kLeftWing);
            changeSceneUnderFlash([this] { clearBoard(); });
            break;
        // These follow the pouring of a vegetable, so the carry bowl leaves each time and comes
        // back for the next one.
        case Stage::PourWhiteOnion:
        case Stage::PourOnion:
        case Stage::Pepper: glideAside({carryBowlBack, carryBowlFront, carryBowlShadow}, kLeftWing); break;
        case Stage::Mix:
            glideAside({pepper.thumb}, kLeftWing, 1);
            centreGlassBowl();
            break;
        case Stage::LightStove:
            glideAside({mixerThumb}, kLeftWing);
            clearProgress();
            changeSceneUnderFlash([this] { swapBowlForStove(); });
            break;
        case Stage::PourEgg:
            glideAside({oilBowlBack, bowlOil, brushThumb, oilBowlTop}, kRightWing);
            clearProgress();
            break;
        case Stage::Roll: return letEggSet();  // The stick waits until the stove is off.
        case Stage::Slice: swapStoveForPlate(); break;
        case Stage::Serve: omeletteKnife->run(glideTo({kLeftWing, kKnifeRest.y})); break;
    }
    arrivalTimer.once(arrivalDelay);
}

void Tamagoyaki_Recipe::changeSceneUnderFlash(const Action& change) {
    whiteFlash->run(wait(1), fadeTo(0.5, 255), fadeTo(0.5, 0));
    // One second of waiting and half a second of fading put the change at full white, where it
    // cannot be seen. If the times above change, this one must follow.
    after(1.5, change);
}

/// A tool that is still on its way cannot be taken: it would have no home to go back to.
bool Tamagoyaki_Recipe::pickUp(const Node* tool, Vec2 touch) {
    if (tool->isRunningActions() || !tool->contains(touch)) return false;
    audio::play("toolPickUp.mp3");
    // Must be noted before carry moves the tool, as its place on the counter is kept nowhere else
    // here.
    heldToolHome = tool->position();
    return true;
}

/// For a tool that has one picture on the counter and another in the hand.
bool Tamagoyaki_Recipe::pickUp(Node* thumb, Node* inHand, Vec2 touch) {
    // The home noted is that of the counter picture, so the picture in the hand flies back to the
    // same spot.
    if (!pickUp(thumb, touch)) return false;
    thumb->setVisible(false);
    inHand->setVisible(true);
    return true;
}

void Tamagoyaki_Recipe::carry(std::initializer_list<Node*> parts, Vec2 touch) {
    // All parts go to the same point, so the layers of a bowl stay together under the finger.
    for (Node* part : parts) part->setPosition(touch);
    dismiss(hintHand);
}

Action Tamagoyaki_Recipe::tipAndFlyHome(double angle, const Action& pouring) const {
    // Takes 1.5 seconds besides the pouring: half a second each to tip, to turn upright and to fly
    // home. Callers count on this for their own delays.
    return sequence(rotateTo(0.5, angle), pouring, rotateTo(0.5, 0), flyHome());
}

void Tamagoyaki_Recipe::returnToThumb(Node* inHand, Node* thumb) {
    inHand->run(flyHome(), onNode([](Node& node) { dismiss(&node); }));
    // The counter picture returns as the other one lands, so this wait must equal the 0.5 seconds
    // of flyHome.
    thumb->after(0.5, show());
}

void Tamagoyaki_Recipe::missTarget(Hint hint) {
    audio::play("general_tools_back.mp3");
    // The hint waits half a second, until the tool is back where the hand will point from.
    HandOneWay(hint, 0.5);
}

}  // namespace zembrolia

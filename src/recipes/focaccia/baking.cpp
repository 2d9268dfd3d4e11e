// The tray goes into the oven, and comes out with the baked focaccia.

#include "recipes/focaccia/focaccia.h"

namespace zembrolia {
namespace {

// Resting places of the tray. The one in the oven goes with scale 0.5, the one on the counter with
// scale 1.
constexpr Vec2 kTrayOnCounter{757, 150};
constexpr Vec2 kTrayInOven{332, 482};
// From the tray, when it is at rest.
constexpr Vec2 kDough{-5, 16};
// The toppings have their own offset, 2 to the right of the dough's. Both offsets are used
// unscaled, even for the tray at half size.
constexpr Vec2 kToppings{-3, 16};

constexpr int kReadyLight = 1;
constexpr int kHeatLight = 2;

}  // namespace

// Takes the door through Shut, AwaitTray, TrayInside, Baking, Baked and Reopened. Most steps are
// started by a tap here, but TrayInside is set by putTrayIn and Baked by the timer in bake.
void foccacio_cake::touchOven(Vec2 touch) {
    if (swingsDoor(Door::Shut, Door::AwaitTray, touch)) {
        handoneway(Hint::TrayIn);
        ovenTrayState = Tray::Armed;
    }
    // The holes are not moved by dragTray, so they are hidden before the tray leaves its place.
    if (hand->picksUp(ovenTrayState, ovenTray, touch)) setAllVisible(holes, false);
    if (swingsDoor(Door::TrayInside, Door::Baking, touch)) {
        burstAt(ovenDoorOpen->position());
        handoneway(Hint::OvenKnob);
        ovenKnob()->setPosition({130, 463});
        ovenKnobState = Tap::Armed;
    }
    if (taps(ovenKnobState, ovenKnob(), touch)) bake();
    if (swingsDoor(Door::Baked, Door::Reopened, touch)) {
        burstAt(ovenDoorClosed->position());
        // The baked image takes the place of dough and toppings together. The tray can be picked
        // up half a second later.
        setAllVisible(toppings(), false);
        flourInBowl->setImage(kBakedOnTray);
        after(0.5, [this] {
            handoneway(Hint::TrayOut);
            ovenTrayState = Tray::Baked;
        });
    }
    hand->advances(ovenTrayState, Tray::Baked, Tray::HeldBaked, ovenTray, touch);
}

// The tray, dough and toppings are separate sprites, so they are moved one by one. During the drag
// they sit on the finger without their offsets, which putTray or slideTray restores.
void foccacio_cake::dragTray(Vec2 touch) {
    if (ovenTrayState != Tray::Held && ovenTrayState != Tray::HeldBaked) return;
    ovenTray->setPosition(touch);
    flourInBowl->setPosition(touch);
    for (Node* topping : toppings()) topping->setPosition(touch);

    if (ovenTrayState == Tray::Held && ovenTray->intersects(Rect{360, 469, 2, 2})) putTrayIn();
    if (ovenTrayState == Tray::HeldBaked && ovenTray->intersects(Rect{851, 128, 2, 2})) takeTrayOut();
}

// A tray dropped short goes back to where it was taken from: the counter before baking, the oven
// after it. It is busy during the slide and cannot be caught on the way. After a delivery neither
// state matches, so nothing happens.
void foccacio_cake::releaseTray() {
    if (ovenTrayState == Tray::Held) {
        handoneway(Hint::TrayIn);
        ovenTrayState = Tray::Busy;
        slideTray(kTrayOnCounter, arm(ovenTrayState));
    }
    if (ovenTrayState == Tray::HeldBaked) {
        handoneway(Hint::TrayOut);
        ovenTrayState = Tray::BusyBaked;
        slideTray(kTrayInOven, [this] { ovenTrayState = Tray::Baked; });
    }
}

std::array<Sprite*, 4> foccacio_cake::toppings() const {
    return {nutsOnDough, tomato.onDough, leaves.onDough, onion.onDough};
}

// Places the tray at once, where slideTray takes 0.5 s to the same layout. On the counter at {757,
// 150} the dough lies at {752, 166} and the toppings at {754, 166}.
void foccacio_cake::putTray(Vec2 place) {
    ovenTray->setPosition(place);
    flourInBowl->setPosition(place + kDough);
    for (Node* topping : toppings()) topping->setPosition(place + kToppings);
}

void foccacio_cake::slideTray(Vec2 place, const Action& onLanding) {
    flourInBowl->run(moveTo(0.5, place + kDough));
    runOnAll(toppings(), moveTo(0.5, place + kToppings));
    // The callback is attached to the tray's move alone, so it runs once and not for each sprite.
    ovenTray->run(moveTo(0.5, place), onLanding);
}

void foccacio_cake::scaleTray(double scale) {
    ovenTray->setScale(scale);
    flourInBowl->setScale(scale);
    for (Node* topping : toppings()) topping->setScale(scale);
}

void foccacio_cake::changeToOven() {
    whiteFlash->run(flashWith([this] {
        putTray(kTrayOnCounter);
        // A relative shift, so a second call would move the holes again.
        for (Node* hole : holes) hole->setPosition(hole->position() + Vec2{226, -206});
    }));
    // The door and the oven both arrive after 1.5 s, and the door accepts taps from then on.
    ovenDoorClosed->after(1, moveTo(0.5, {368, 472}));
    oven->run(wait(1), moveTo(0.5, {297, 474}), [this] {
        handoneway(Hint::ClosedDoor);
        ovenDoorState = Door::Shut;
    });
}

/// A tap on the door in state `from` opens it if it is closed, and closes it if it is open.
bool foccacio_cake::swingsDoor(Door from, Door to, Vec2 touch) {
    const bool wasOpen = ovenDoorOpen->isVisible();
    // Tests the door picture now on show. On a miss or in another state it returns before anything
    // has changed, so touchOven can try one step after another.
    if (ovenDoorState != from || !(wasOpen ? ovenDoorOpen : ovenDoorClosed)->contains(touch)) return false;
    hand->handHide();
    audio::play("ovenopen copy.mp3");
    ovenDoorState = to;
    ovenDoorOpen->setVisible(!wasOpen);
    ovenDoorClosed->setVisible(wasOpen);
    return true;
}

void foccacio_cake::putTrayIn() {
    ovenDoorState = Door::TrayInside;
    ovenTrayState = Tray::Busy;
    handoneway(Hint::OpenDoor);
    // The burst comes before putTray, so it appears where the tray was let in and not at its final
    // place.
    burstAt(ovenTray->position());
    scaleTray(0.5);
    putTray(kTrayInOven);
}

// The door state is already Baking, which touchOven does not react to, so the door stays shut for
// these 3.3 s. The lights are switched by scale, and the ready light goes out again after 1 s.
void foccacio_cake::bake() {
    burstAt(ovenKnob()->position());
    ovenLights[kHeatLight]->setScale(1);
    ovenSteam->after(0.2, show());
    audio::play("oven_bake.mp3");
    after(3.3, [this] {
        audio::play("ovenend copy.mp3");
        handoneway(Hint::ClosedDoor);
        ovenLights[kHeatLight]->setScale(0);
        ovenLights[kReadyLight]->setScale(1);
        ovenLights[kReadyLight]->after(1, scaleTo(0, 0));
        ovenDoorState = Door::Baked;
    });
}

void foccacio_cake::takeTrayOut() {
    // Ends the dragging, and is not armed again here, so the tray stays put during the 2 s wait
    // and the flash.
    ovenTrayState = Tray::BusyBaked;
    scaleTray(1);
    putTray(kTrayOnCounter);
    burstAt(kTrayOnCounter);

    const auto clearOven = [this] {
        // The closed door is not in the list, because it was hidden when the door was opened to
        // take the tray out.
        setAllVisible(std::array<Node*, 3>{oven, ovenDoorOpen, ovenSteam}, false);
        ovenTray->setPosition({251, 144});
        flourInBowl->setPosition(kCakeOnTray);
    };
    whiteFlash->run(wait(2), flashWith(clearOven), thenCome(Arrival::ServingPlate));
}

}  // namespace zembrolia

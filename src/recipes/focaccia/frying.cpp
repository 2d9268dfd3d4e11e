// The stove is lit and oiled, and three bowls are tipped: first into the pan, later over the dough.

#include "recipes/focaccia/focaccia.h"

namespace zembrolia {
namespace {

constexpr Vec2 kBowlLip{413, 522};

}  // namespace

void foccacio_cake::touchFrying(Vec2 touch) {
    // The same bottle was used for the dough, but it has a state of its own here, so having been
    // used up there does not matter.
    if (hand->picksUp(fryOilState, oilBottle, touch)) oilShadow->setVisible(false);
    if (taps(stoveKnobState, stoveKnob, touch)) {
        burstAt(stoveKnob->position());
        stoveKnob->setImage("Button_on_foccacio_cake.png");
        stoveFlame->setVisible(true);
        toolCome(Arrival::FryOil);
    }
}

void foccacio_cake::dragFrying(Vec2 touch) {
    if (carries(fryOilState, oilBottle, touch, oilSizzle->box())) oilThePan();
}

void foccacio_cake::releaseFrying() {
    returnTool(fryOilState, Hint::ToolToMiddle, oilBottle, kToolHome, oilShadow);
}

void foccacio_cake::oilThePan() {
    constexpr Vec2 kOverPan{343, 660};
    oilBottle->setPosition(kOverPan);
    // The pouring step shares these drops with the dough, so they have to be moved over the pan
    // before pourOil() shows them.
    oilDrops->setPosition({442, 636});
    pourOil(kOverPan, panOil, Departure::FryOil);
    // The oil has spread after 0.3 + 1.5 = 1.8 seconds, so it starts to sizzle while the last of
    // the 2.4 seconds is still being poured.
    panOil->run(wait(0.3), scaleTo(1.5, 1), [this] {
        oilSizzle->setVisible(true);
        setAllVisible(oilBubbles, true);
    });
}

void foccacio_cake::touchBowls(Vec2 touch) {
    for (Vegetable* each : vegetables()) {
        // One bowl serves twice, for the pan and later for the dough, and the state that gets
        // picked up settles which target dragBowls() will accept.
        for (Tool* state : {&each->fryState, &each->toppingState}) {
            if (!hand->picksUp(*state, each->bowl, touch)) continue;
            liftTool(each->bowl, each->bowlFried, touch);
            setAllVisible(each->pieces, false);
        }
    }
}

void foccacio_cake::dragBowls(Vec2 touch) {
    const auto reachesPan = [&](Vegetable& it) { return carries(it.fryState, it.bowlFried, touch, oilSizzle->box()); };
    if (reachesPan(tomato)) pourIntoPan(tomato, Departure::TomatoFried);
    if (reachesPan(leaves)) pourIntoPan(leaves, Departure::LeavesFried);
    if (reachesPan(onion)) pourIntoPan(onion, Departure::OnionFried);

    const auto reachesDough = [&](Vegetable& it) {
        return carries(it.toppingState, it.bowlFried, touch, flourInBowl->box());
    };
    // The places in the pan are used again as landing points on the dough.
    if (reachesDough(tomato)) pourOnDough(tomato, tomato.fryHomes, Departure::TomatoTopping);
    if (reachesDough(leaves)) pourOnDough(leaves, leaves.fryHomes, Departure::LeavesTopping);
    // The onion's own places are wider than the dough.
    if (reachesDough(onion)) pourOnDough(onion, leaves.fryHomes, Departure::OnionTopping);
}

void foccacio_cake::releaseBowls() {
    for (Vegetable* each : vegetables()) {
        for (Tool* state : {&each->fryState, &each->toppingState}) {
            // Six calls for each release, but returnTool() ignores every state that is not Held.
            returnTool(*state, Hint::ToolToMiddle, each->bowlFried, kToolHome, each->bowl, hide());
        }
    }
}

/// The pieces take a second to fall, and vanish as they land.
void foccacio_cake::tipBowl(Vegetable& vegetable, const Spots& targets, Departure departure) {
    for (int i = 1; i <= kPieces; ++i) {
        vegetable.pieces[i]->setPosition(kBowlLip);
        // All pieces leave the lip together and land after one second, which is when the burst is
        // due and the callers show the food in its new place.
        vegetable.pieces[i]->run(show(), moveTo(1, targets[i]), hide());
    }
    burstAt(kBowlLip, 1);

    Sprite* bowl = vegetable.bowlFried;
    bowl->setImage("empty_bowl_foccacio_cake.png");
    bowl->setRotation(70);
    bowl->setPosition({326, 628});
    // The bowl is home after 1 + 0.5 + 0.5 = 2 seconds, and only then does the departure move the
    // recipe on.
    bowl->run(wait(1), rotateTo(0.5, 0), moveTo(0.5, kToolHome), thenGo(departure));
}

void foccacio_cake::pourIntoPan(Vegetable& vegetable, Departure departure) {
    tipBowl(vegetable, vegetable.fryHomes, departure);
    // The pieces in the pan are other sprites than the falling ones. They appear at one second,
    // just as the falling ones hide, so the swap looks like a landing.
    runOnAll(vegetable.fry, sequence(wait(1), show()));
    // The hiss lasts from the landing until the bowl is home. Its id is kept in workSound, which
    // the mixer uses too, so nothing may overwrite it before the stop.
    after(1, [this] { workSound = audio::play("vegiesaddtoOil.mp3"); });
    after(2, [this] { audio::stop(workSound); });
}

void foccacio_cake::pourOnDough(Vegetable& vegetable, const Spots& targets, Departure departure) {
    tipBowl(vegetable, targets, departure);
    // On the dough a single picture replaces the eight fallen pieces.
    vegetable.onDough->after(1, show());
}

void foccacio_cake::startFrying() {
    panSteam->setVisible(true);
    // Each loop lasts 0.7 seconds, but the split differs: the tomato takes 0.5 + 0.2, the leaves
    // 0.4 + 0.3 and the onion 0.3 + 0.4. The leaves also grow while the others shrink, so the pan
    // does not pulse as one. The loops have no end of their own.
    runOnAll(tomato.fry, forever(scaleTo(0.5, 0.9), scaleTo(0.2, 1)));
    runOnAll(leaves.fry, forever(scaleTo(0.4, 1), scaleTo(0.3, 0.9)));
    runOnAll(onion.fry, forever(scaleTo(0.3, 0.9), scaleTo(0.4, 1)));
}

}  // namespace zembrolia

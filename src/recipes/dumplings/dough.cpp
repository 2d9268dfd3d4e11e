// Flour, two eggs, salt and water are heaped on the counter, kneaded and carried to the plate.

#include "recipes/dumplings/dumplings.h"

namespace zembrolia {
namespace {

// The angle at which the water jug is carried. touchDough picks up whichever ingredient is armed,
// dragDough starts its pouring once it is carried to its target, and releaseDough sends back what
// is still Held. Flour, eggs, salt and water have separate states, and each finished ingredient
// leads to the next through a departure, an arrival or a newly armed state. Kneading then goes
// through its phases by moves of the finger over the dough, and the finished dough is itself
// carried away.
constexpr double kJugUpright = 75;

}  // namespace

void pelmeni::touchDough(Vec2 touch) {
    if (hand->picksUp(flourState, flourBag, touch)) flourShadow->setVisible(false);
    for (const int egg : {1, 2}) {
        if (!hand->picksUp(eggState, eggs[egg], touch)) continue;
        // Both eggs share eggState, so this remembers which one the drag, the release and the
        // crack are about. They may be taken in either order.
        heldEgg = egg;
        eggShadows[egg]->setVisible(false);
    }
    // The crack is armed only by layEgg, which dragDough calls only for a held egg, so heldEgg is
    // not 0 here.
    if (eggCrackState == Tap::Armed && eggs[heldEgg]->contains(touch)) crackEgg();
    if (hand->picksUp(saltState, saltThumb, touch)) liftTool(saltThumb, saltTool, touch);
    if (hand->picksUp(waterState, waterJugThumb, touch)) {
        liftTool(waterJugThumb, waterJugTool, touch);
        // At rotation 0 the jug pours, so it has to be turned as soon as it is lifted; pourWater
        // sets the 0.
        waterJugTool->setRotation(kJugUpright);
    }
    hand->picksUp(workPlateState, doughMass, touch);
}

void pelmeni::dragDough(Vec2 touch) {
    if (carries(flourState, flourBag, touch, {572, 382, 4, 4})) pourFlour();
    // heldEgg is 0 until an egg is first picked up, and the egg list is counted from 1, so the
    // test has to come before the lookup.
    if (heldEgg != 0 && carries(eggState, eggs[heldEgg], touch, kOverMiddle)) layEgg();
    if (carries(saltState, saltTool, touch, kOverMiddle)) shakeSalt(flourPour, Departure::Salt);
    if (carries(waterState, waterJugTool, touch, kOverMiddle)) pourWater();
    if (isKneading()) knead(touch);
    if (carries(workPlateState, doughMass, touch, {834, 140, 3, 3})) toolGo(Departure::Dough);
}

void pelmeni::releaseDough() {
    if (flourState == Tool::Held) {
        handoneway(Hint::ToolToMiddle);
        // The shadow was hidden at pick-up and comes back after 0.5 s, when the bag is due home.
        flourShadow->after(0.5, show());
        flyHome(flourState, flourBag, kFlourBag);
    }
    if (eggState == Tool::Held) {
        if (heldEgg == 1) handoneway(Hint::ToolToMiddle);
        eggShadows[heldEgg]->after(0.5, show());
        flyHome(eggState, eggs[heldEgg], kEggs[heldEgg]);
    }
    if (saltState == Tool::Held) returnTool(saltState, saltThumb, saltTool);
    if (waterState == Tool::Held) returnTool(waterState, waterJugThumb, waterJugTool);
    if (isKneading()) doughMass->stopActions();
    if (workPlateState == Tool::Held) {
        handoneway(Hint::DoughToPlate);
        workPlateState = Tool::Returning;
        // Armed again only on arrival, so the dough cannot be caught on its way back to the
        // middle.
        doughMass->run(moveTo(0.5, kMiddle), [this] { workPlateState = Tool::Armed; });
    }
}

void pelmeni::pourFlour() {
    flourBag->setRotation(280);
    flourBag->setImage("Flour_pelmeni_use2.png");
    flourBag->setPosition({601, 570});
    flourDust->setVisible(true);
    loopSound.start("powder.mp3");
    flourPour->setVisible(true);
    flourPour->run(animate(numbered("flour_drop_ani_0{}_pelmeni.png", 1, 4), 1));

    const auto stopPouring = [this] {
        toolEndParticle(kMiddle);
        loopSound.stop();
        flourDust->setVisible(false);
    };
    // The bag stays tipped for 4 s. The picture changes and sound and dust stop before it turns
    // upright, and only then is it carried off.
    flourBag->run(wait(4), becomes("Flour_pelmeni_use1.png"), stopPouring, rotateTo(0.2, 0), sound("tool_back.mp3"),
                  moveTo(1, {886, 163}), [this] { toolGo(Departure::Flour); });
}

void pelmeni::layEgg() {
    handoneway(Hint::Egg);
    eggs[heldEgg]->setRotation(-90);
    eggs[heldEgg]->setPosition({500, 527});
    eggCrackState = Tap::Armed;
}

void pelmeni::crackEgg() {
    eggCrackState = Tap::Tapped;
    hand->handHide();
    audio::play("egg-crack-tarnwick.mp3");
    Sprite* egg = eggs[heldEgg];
    egg->setRotation(0);
    egg->run(animate(numbered("egg_ani_0{}_foccacio_cake.png", 1, 6), 0.25), hide());
    // Counts cracked eggs, not egg numbers: if egg 2 is cracked first, it is still eggWhites[1]
    // that appears.
    eggWhites[++repeatCount]->run(wait(1.5), scaleTo(0.2, 1), scaleTo(0.1, 0.9), scaleTo(0.1, 1));

    const Action flyOff = moveTo(0.5, {1200, 526});
    const Action throwShell = sequence(wait(1.5), show(), wait(0.2), flyOff, hide());
    // One shell sprite serves both eggs. The first throw leaves it hidden at x 1200, so it is put
    // back here for the second.
    eggCrack->setPosition({501, 654});
    if (repeatCount == 1) {
        after(2.2, [this] { toolEndParticle(kMiddle); });
        egg->after(1.5, flyOff);
        // The shell is gone after 1.5 + 0.2 + 0.5 = 2.2 s, along with the burst above. Only then
        // can the second egg be picked up.
        eggCrack->run(throwShell, [this] { eggState = Tool::Armed; });
    } else {
        repeatCount = 0;
        // The first white is shifted at 1.8 s, after the second began to appear at 1.5 s. The salt
        // comes when the shell is gone.
        eggWhites[1]->after(1.8, place({597, 334}));
        eggCrack->run(throwShell, [this] { toolCome(Arrival::Salt); });
    }
}

void pelmeni::pourWater() {
    waterJugTool->setRotation(0);
    waterJugTool->setPosition({629, 662});
    waterParticle->setVisible(true);
    loopSound.start("water pouring sound.mp3");

    const auto stopPouring = [this] {
        toolEndParticle(kMiddle);
        loopSound.stop();
        waterParticle->setVisible(false);
    };
    // Water runs for 3 s. The sound and the stream stop before the jug turns back to the angle it
    // was carried at.
    waterJugTool->run(wait(3), stopPouring, rotateTo(0.2, kJugUpright), putAway(Departure::Water));
}

void pelmeni::knead(Vec2 touch) {
    touchFollower->setPosition(touch);
    // In the first phase the dough is not shown yet, so the heap of flour is what the finger has
    // to touch.
    const bool isOnDough = touchFollower->intersects(kneadState == Knead::First ? flourPour : doughMass);
    if (kneadState == Knead::Third) {
        // The third phase has no frames of its own: the first touch on the dough finishes it.
        if (isOnDough) finishKneading();
    } else if (!isOnDough) {
        // Sliding off the dough freezes it, but a timer already started by kneadOnce still runs.
        doughMass->stopActions();
    } else if (kneadState == Knead::First) {
        flourPour->setVisible(false);
        doughMass->setVisible(true);
        setAllVisible(eggWhites, false);
        kneadOnce(1, Knead::Second, Hint::KneadRight);
    } else {
        kneadOnce(3, Knead::Third, Hint::KneadLeft);
    }
}

void pelmeni::kneadOnce(int firstFrame, Knead next, Hint hint) {
    // First frame 1 plays pictures 01 and 02, and first frame 3 plays 03 and 04. Picture 06 is set
    // by finishKneading.
    doughMass->run(animate(numbered("Flour_making_ani_0{}_pelmeni.png", firstFrame, firstFrame + 1), 0.1));
    // Every move of the finger gets here, and only the first of a phase may end it.
    after(0.7, [=, this, phase = kneadState] {
        // A timer started in Knead::First that fires once Second has begun returns here, so Second
        // still gets its own 0.7 s.
        if (kneadState != phase) return;
        kneadState = next;
        kneadArrow->setFlippedX(hint == Hint::KneadRight);
        handoneway(hint);
    });
}

void pelmeni::finishKneading() {
    kneadState = Knead::Done;
    toolCome(Arrival::DoughPlate);
    // Stopped before the last picture is set, since a running animation would replace it with one
    // of its own frames.
    doughMass->stopActions();
    doughMass->setOpacity(250);
    doughMass->setImage("Flour_making_ani_06_pelmeni.png");
    kneadArrow->setVisible(false);
    handoneway(Hint::KneadRight);
}

}  // namespace zembrolia

// Flour, salt, sugar, oil and two eggs go into the mixing bowl.

#include "recipes/focaccia/focaccia.h"

namespace zembrolia {
namespace {

constexpr Vec2 kOverBowl{306, 582};

}  // namespace

void foccacio_cake::touchIngredients(Vec2 touch) {
    if (hand->picksUp(flourState, flourBag, touch)) liftTool(flourBag, flourPour, touch);
    if (hand->picksUp(saltState, saltPot, touch)) liftTool(saltPot, saltPour, touch);
    // The sugar and oil bottles are dragged as they stand, so only their shadow goes. Flour and
    // salt are swapped for a pouring picture instead.
    if (hand->picksUp(sugarState, sugarBottle, touch)) sugarShadow->setVisible(false);
    if (hand->picksUp(oilState, oilBottle, touch)) oilShadow->setVisible(false);
    for (const int egg : {1, 2}) {
        // A used egg stays over the bowl, hidden.
        if (!eggs[egg]->isVisible() || !hand->picksUp(eggState, eggs[egg], touch)) continue;
        // Both eggs share eggState, so this number is what tells dragging, releasing and cracking
        // which one is meant.
        heldEgg = egg;
        eggShadows[egg]->setVisible(false);
    }
}

void foccacio_cake::dragIngredients(Vec2 touch) {
    const Rect flour = flourInBowl->box();
    if (carries(flourState, flourPour, touch, flour)) pourFlour();
    if (carries(saltState, saltPour, touch, flour)) {
        saltSprinkle->setVisible(true);
        shake(saltPour, saltSprinkle, saltInBowl, putAway(Departure::Salt));
    }
    if (carries(sugarState, sugarBottle, touch, flour)) {
        shake(sugarBottle, sugarSprinkle, sugarInBowl, putAway(Departure::Sugar, {}));
    }
    if (carries(oilState, oilBottle, touch, flour)) oilTheFlour();
    // The number is 0 until an egg is first picked up, and eggs are numbered from 1, so it has to
    // be tested before it is used as an index.
    if (heldEgg != 0 && carries(eggState, eggs[heldEgg], touch, {253, 395, 3, 3})) crackEgg();
}

void foccacio_cake::releaseIngredients() {
    returnTool(flourState, Hint::ToolToBowl, flourPour, kToolHome, flourBag, hide());
    returnTool(saltState, Hint::ToolToBowl, saltPour, kToolHome, saltPot, hide());
    returnTool(sugarState, Hint::ToolToBowl, sugarBottle, kToolHome, sugarShadow);
    returnTool(oilState, Hint::ToolToBowl, oilBottle, kToolHome, oilShadow);
    if (heldEgg != 0) {
        const Hint hint = heldEgg == 1 ? Hint::FirstEgg : Hint::SecondEgg;
        returnTool(eggState, hint, eggs[heldEgg], kEggs[heldEgg], eggShadows[heldEgg]);
    }
}

// The food's position is read when the action runs, not when it is built, so the burst appears
// where the food is at that moment.
Action foccacio_cake::stopPouring(Node* stream, const Node* food) {
    return [=, this] {
        burstAt(food->position());
        loopSound.stop();
        stream->setVisible(false);
    };
}

// By default the tool is hidden once home, which suits the pouring pictures of flour and salt.
// Sugar and oil pass an empty action, because their bottle is also what stands there at rest.
Action foccacio_cake::putAway(Departure departure, const Action& onLanding) {
    return sequence(sound("tool_back.mp3"), moveTo(1, kToolHome), onLanding, thenGo(departure));
}

void foccacio_cake::pourFlour() {
    flourPour->setRotation(60);
    flourPour->setPosition({364, 622});
    // Four rocks of one second each fill the wait(4) of the second run below; change one and the
    // other must follow.
    flourPour->run(repeat(4, rotateTo(0.5, 60), rotateTo(0.5, 55)));
    flourDust->setVisible(true);
    // The dust at 0.1 stays below the bowl's front at 0.2, so the flour seems to fall inside the
    // bowl. The front goes back to 0 when the pouring stops.
    flourDust->setGlobalZ(0.1);
    flourBowlFront->setGlobalZ(0.2);
    loopSound.start("powder.mp3");
    flourInBowl->setVisible(true);
    flourInBowl->run(animate(numbered("Flour_Droped_Ani{}_foccacio_cake.png", 1, 4), 1));
    flourPour->run(
        wait(4), stopPouring(flourDust, flourInBowl), [this] { flourBowlFront->setGlobalZ(0); }, rotateTo(0.2, 0),
        putAway(Departure::Flour));
}

void foccacio_cake::shake(Node* shaker, Node* grains, Node* heap, const Action& afterwards) {
    constexpr Vec2 kSwing{-30, 0};
    // Taken before anything moves. The grains swing by the same offset and timing as the shaker,
    // three times one second, and so stay under its spout and end where they began.
    const Vec2 spout = grains->position();
    shaker->setRotation(110);
    shaker->setPosition(kOverBowl);
    loopSound.start("powder.mp3");
    shaker->run(repeat(3, moveTo(0.5, kOverBowl + kSwing), moveTo(0.5, kOverBowl)), stopPouring(grains, flourInBowl),
                rotateTo(0.2, 0), afterwards);
    grains->run(repeat(3, moveTo(0.5, spout + kSwing), show(), moveTo(0.5, spout)));
    // The heap appears during the third and last swing, while grains still fall.
    heap->after(2, show());
}

// Serves both the dough and the pan. The pouring picture stands in for the bottle for 2.4 seconds;
// then it hides, and the bottle shows again and travels home itself.
void foccacio_cake::pourOil(Vec2 from, const Node* food, Departure departure) {
    liftTool(oilBottle, oilPour, from);
    oilDrops->setVisible(true);
    loopSound.start("oilPour.mp3");
    oilPour->run(wait(2.4), hide(), stopPouring(oilDrops, food));
    oilBottle->run(wait(2.4), show(), putAway(departure, {}));
}

void foccacio_cake::oilTheFlour() {
    // Each stage takes 0.3 + 0.5 = 0.8 seconds, so the three end at 2.4, together with the
    // pouring.
    const auto spreadTo = [](double scale) { return sequence(wait(0.3), scaleTo(0.5, scale)); };
    pourOil(kOverBowl, flourInBowl, Departure::Oil);
    oilInBowl->run(spreadTo(0.3), spreadTo(0.6), spreadTo(1));
}

void foccacio_cake::crackEgg() {
    constexpr Vec2 kOnRim{271, 415};
    Sprite* egg = eggs[heldEgg];
    egg->setPosition(kOnRim);
    egg->run(repeat(2, sound("egg_bowl_crack_tarnwick.mp3"), jumpTo(0.5, kOnRim, {.height = 25})));
    egg->run(wait(0.5), moveTo(0.3, {500, 527}), sound("egg-crack-tarnwick.mp3"),
             animate(numbered("egg_ani_0{}_foccacio_cake.png", 1, 6), 0.25));
    egg->after(1.5, hide());
    // Counted by eggs cracked, not by which egg was taken: the first one cracked always fills
    // white 1, even if it was egg 2.
    eggWhites[++repeatCount]->run(wait(1.5), scaleTo(0.2, 1), scaleTo(0.1, 0.9), scaleTo(0.1, 1));

    // The shell is gone after 1.5 + 0.2 + 0.5 = 2.2 seconds, the delay of the burst below. Only
    // then is eggState armed again, when the used egg has been hidden since 1.5.
    const Action throwShell = sequence(wait(1.5), show(), wait(0.2), moveTo(0.5, {1200, 526}), hide());
    eggCrack->setPosition({501, 654});
    if (repeatCount == 1) {
        burstAt(flourInBowl->position(), 2.2);
        eggCrack->run(throwShell, arm(eggState),
                      [this] { handoneway(heldEgg == 1 ? Hint::SecondEgg : Hint::FirstEgg); });
    } else {
        // Both eggs are in, so the shared counter is cleared for the next step that repeats
        // something.
        repeatCount = 0;
        eggWhites[1]->after(1.8, place({597, 334}));
        eggCrack->run(throwShell, thenCome(Arrival::Mixer));
    }
}

}  // namespace zembrolia

// Each vegetable is laid on the board and, once all are chopped, tipped into the glass bowl.

#include "recipes/omelette/omelette.h"

namespace zembrolia {
namespace {

// Moves the vegetables from their thumbs to the chopping board, and later carries them in a small
// bowl to the glass bowl. Both halves have the same shape: a bring method glides things in and
// shows a hint, the drag method tests the carried sprite against choppingRing, and the release
// method sends it home and counts a miss. The one-based vegToLay and vegToPour choose the sprites,
// and move on only after a successful drag.
struct Route {
    double thumbX;
    Vec2 onBoard;
    Vec2 burst;
};

constexpr Numbered<Route, Tamagoyaki_Recipe::kVegetables> kRoutes{{{
    {149, {545, 386}, {565, 386}},
    {157, {515, 370}, {515, 370}},
    {158, {496, 374}, {496, 374}},
}}};

}  // namespace

void Tamagoyaki_Recipe::bringVegetable() {
    glideAside({vegPlate}, 165, 1);
    glideAside({vegetables[vegToLay].thumb}, kRoutes[vegToLay].thumbX, 1);
    HandOneWay(Hint::Vegetable, 2);
}

void Tamagoyaki_Recipe::dragVegetable(Vec2 touch) {
    Sprite* whole = vegetables[vegToLay].whole;
    carry({whole}, touch);
    if (!whole->intersects(choppingRing)) return;

    const Route& route = kRoutes[vegToLay];
    // Read before the actions start, so that the swell returns to the size the sprite had: 0.5
    // grows to 0.6 and goes back to 0.5.
    const double scale = whole->scale().x;
    whole->setPosition(route.onBoard);
    whole->run(jumpTo(0.5, route.onBoard, {.height = 30}));
    whole->run(scaleTo(0.16, scale + 0.1), scaleTo(0.16, scale));
    applaud(route.burst);
    // The counter moves before the comparison, so the last vegetable leaves it at kVegetables + 1
    // and the state at Used.
    vegState = ++vegToLay <= kVegetables ? Tool::Ready : Tool::Used;
    finishStage(0.5);
}

void Tamagoyaki_Recipe::releaseVegetable() {
    vegState = Tool::Ready;
    returnToThumb(vegetables[vegToLay].whole, vegetables[vegToLay].thumb);
    missTarget(Hint::Vegetable);
}

/// After the last vegetable the board itself makes way for the glass bowl.
void Tamagoyaki_Recipe::clearBoard() {
    for (const Vegetable& vegetable : vegetables) vegetable.chopped->setVisible(false);
    if (vegToCut <= kVegetables) return;
    choppingBoard->setVisible(false);
    setAllVisible(std::array{glassBowlBack, strainedMix, glassBowlFront}, true);
}

void Tamagoyaki_Recipe::bringCarryBowl() {
    vegetables[vegToPour].inCarryBowl->setVisible(true);
    glideAside({carryBowlBack, carryBowlFront}, 165);
    glideAside({carryBowlShadow}, 160);
    HandOneWay(Hint::CarryBowl, 1);
}

void Tamagoyaki_Recipe::takeCarryBowl(Vec2 touch) {
    if (!pickUp(carryBowlFront, touch)) return;
    carryBowlState = Tool::Held;
    carryBowlShadow->setVisible(false);
}

void Tamagoyaki_Recipe::dragCarryBowl(Vec2 touch) {
    carry({carryBowlBack, carryBowlFront}, touch);
    if (!carryBowlBack->intersects(choppingRing)) return;

    const Vegetable& vegetable = vegetables[vegToPour];
    // Used lasts for the whole pour. The stream runs from 0.5 to 2.5 seconds, and at 4 seconds
    // vegToPour moves on and the bowl becomes Ready if a vegetable is left.
    carryBowlState = Tool::Used;
    runOnAll({carryBowlBack, carryBowlFront}, sequence(place({486, 597}), tipAndFlyHome(60, wait(2))));
    carryBowlShadow->after(3.5, show());
    vegetable.inCarryBowl->after(0.5, together(scaleTo(2, 0), moveTo(2, {267, 184})));
    vegetable.inGlassBowl->after(0.5, show());
    vegetable.pour->run(wait(0.5), show(), sound("garden_pouring_seeds.mp3"), wait(2), hide(), [this] {
        GenralParticleLarge({679, 328});
    });
    praiseTimer.once(2.5);
    after(4, [this] {
        if (++vegToPour <= kVegetables) carryBowlState = Tool::Ready;
    });
    finishStage(4);
}

void Tamagoyaki_Recipe::releaseCarryBowl() {
    carryBowlState = Tool::Ready;
    runOnAll({carryBowlBack, carryBowlFront}, flyHome());
    carryBowlShadow->after(0.5, show());
    missTarget(Hint::CarryBowl);
}

}  // namespace zembrolia

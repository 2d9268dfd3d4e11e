// The stove is lit, and oil, onion, tomato, leek and rice go into the pan.

#include "recipes/dolma/dolma.h"

namespace zembrolia {
namespace {

// Where each piece lands.
// clang-format off
constexpr Numbered<Vec2, 15> onionPanPoints{{{
    {469, 390}, {591, 301}, {330, 324}, {676, 312}, {483, 318}, {514, 346}, {478, 273}, {420, 278},
    {453, 339}, {428, 370}, {612, 339}, {656, 357}, {635, 277}, {374, 288}, {367, 348}}}};
// Piece i starts at entry i of kTomatoInBowl in the layout and lands at entry i here, so tomato
// piece 1 falls from {579, 451} to {459, 274}.
constexpr Numbered<Vec2, 15> tomatoPanPoints{{{
    {459, 274}, {595, 283}, {684, 351}, {536, 390}, {369, 324}, {522, 306}, {477, 368}, {619, 384},
    {454, 321}, {594, 340}, {382, 292}, {397, 372}, {547, 349}, {510, 272}, {649, 327}}}};
constexpr Numbered<Vec2, 15> leekPanPoints{{{
    {579, 260}, {704, 343}, {559, 346}, {507, 388}, {382, 356}, {572, 400}, {664, 378}, {506, 303},
    {411, 338}, {552, 302}, {405, 337}, {509, 303}, {508, 388}, {580, 260}, {705, 340}}}};
// clang-format on

}  // namespace

void DolmaRecipe::turnKnob(Arrival arrival, Step waiting) {
    handHide();
    stoveKnobOff->setVisible(false);
    stoveKnobOn->setVisible(true);
    toolIN(arrival);
    handoneway(Hint::ToPan);
    audio::play("gas_burning_new.mp3");
    lightFire(0.2);
    audio::play("button_press.mp3");
    step = waiting;
}

void DolmaRecipe::lightFire(double secondsPerFrame) {
    stoveFire->run(show(), forever(animate(numbered("Fire_stuve_Ani{}.png", 1, 2), secondsPerFrame)));
}

// The stream's own sequence is the clock: it starts at 0.7 s, ends at 2.7 s and then calls
// heatOil. The puddle is full size at 1.8 s, before the heating begins.
void DolmaRecipe::pourOil() {
    oilHeld->setPosition({630, 536});
    oilHeld->run(rotateTo(1, -20));
    oilSpread->run(scaleTo(1.8, 1));
    oilParticle->run(wait(0.7), sound("pouring_water.mp3"), show(), wait(2), hide(), [this] { heatOil(); });
}

// Times count from the end of the pour: bubbles until 6 s, praise at 6.5 s, the onion bowl from 7
// s, the hint and the new step at 8 s.
void DolmaRecipe::heatOil() {
    audio::loop("fry.mp3");
    particleTouch(oilHeld);
    toolOUT(Departure::Oil);
    oilShine->run(fadeTo(1, 255));
    oilShine->run(forever(animate(numbered("Oil_Frame{}_Dolma.png", 1, 2), 0.3)));
    runOnAll(oilSmallBubbles, forever(fadeTo(0.5, 255), fadeTo(0.5, 0)));
    // The wait is inside the loop, so these pulse every 1.3 s against 1 s for the small ones, and
    // the two groups drift in and out of time.
    runOnAll(oilBubbles, forever(wait(0.3), fadeTo(0.5, 255), fadeTo(0.5, 0)));

    after(6, [this] {
        for (Sprite* bubble : oilSmallBubbles) dismiss(bubble);
        for (Sprite* bubble : oilBubbles) dismiss(bubble);
        // Ends the looping fry.mp3. The praise must come after this, or it would be cut off too.
        audio::stopAll();
        praiseAfter(0.5);
    });
    after(7, [this] { toolIN(Arrival::OnionBowl); });
    after(8, [this] {
        handoneway(Hint::ToPan);
        step = Step::AwaitOnionBowl;
    });
}

// `place` should be the sprite's own position, so that it hops on the spot. With another place the
// first hop would carry it there.
Action DolmaRecipe::sizzleAt(Vec2 place) {
    return forever(jumpTo(0.5, place, {.height = 3, .jumps = 3}));
}

/// The pieces fall one by one, and then a single picture of them all takes over.
void DolmaRecipe::tipOut(Sprite* bowl, const Numbered<Sprite*, kPiecesInBowl>& pieces, const PanPoints& panPoints,
                         Sprite* inPan) {
    bowl->setPosition(kBowlOverPan);
    bowl->run(rotateTo(0.5, -20));
    // This delay must match that of the green bowl's show below, or for a moment there would be
    // two bowls or none.
    bowl->after(0.3, hide());
    greenBowl->setPosition(kBowlOverPan);
    greenBowl->setRotation(-30);
    greenBowl->after(0.3, show());
    particleTouch(inPan);
    audio::play("fry.mp3");

    // Each piece shows at 0.3 s, falls from 0.6 s to 1.6 s and hides. The joint picture follows at
    // 1.8 s, so a longer fall needs a later show there.
    for (int i = 1; i <= kPiecesInBowl; ++i)
        pieces[i]->run(wait(0.3), show(), wait(0.3), moveTo(1, panPoints[i]), hide());
    inPan->after(1.8, show());
    inPan->run(sizzleAt(inPan->position()));
    run(
        wait(3), [this] { toolOUT(Departure::GreenBowl); }, praise());
}

void DolmaRecipe::addOnion() {
    tipOut(onionBowlHeld, onionPieces, onionPanPoints, panOnion);
    steamParticle->setVisible(true);
    after(4, offer(Arrival::TomatoBowl, Hint::ToPan, Step::AwaitTomatoBowl));
}

void DolmaRecipe::addTomato() {
    tipOut(tomatoBowlHeld, tomatoPieces, tomatoPanPoints, panTomato);
    greenBowl->after(3, hide());
    after(4, offer(Arrival::LeekBowl, Hint::ToPan, Step::AwaitLeekBowl));
}

void DolmaRecipe::addLeek() {
    tipOut(leekBowlHeld, leekPieces, leekPanPoints, panLeek);
    greenBowl->after(3, hide());
    after(5, [this] { fryVegetables(); });
    after(6.5, offer(Arrival::Rice, Hint::ToPan, Step::AwaitRice));
}

void DolmaRecipe::fryVegetables() {
    // Raw and fried pictures are built at the same places, so showing one set and hiding the other
    // changes the food without moving it.
    for (Sprite* fried : {panOnionFried, panTomatoFried, panLeekFried}) fried->run(show(), sizzleAt(fried->position()));
    hideAll({panOnion, panTomato, panLeek});
    particleTouch(panLeek);
}

void DolmaRecipe::addRice() {
    oilShine->stopActions();
    riceBowlFull->setPosition(kBowlOverPan);
    riceBowlFull->run(rotateTo(0.5, -20));
    riceBowlFull->after(0.3, hide());
    riceBowlHeld->setPosition(kBowlOverPan);
    riceBowlHeld->setRotation(-20);
    riceBowlHeld->run(
        wait(0.3), show(), wait(2.7), [this] { toolOUT(Departure::RiceBowl); }, hide(), praise());
    // The grains have been hopping unseen since they were built, so a fade is enough to bring them
    // in.
    panRiceGrains->run(fadeTo(0.8, 255));
    particleTouch(panRiceGrains);
    audio::play("fry.mp3");
    after(5, offer(Arrival::Chopsticks, Hint::ChopsticksToPan, Step::AwaitRiceChopsticks));
}

}  // namespace zembrolia

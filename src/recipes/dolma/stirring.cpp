// The pan is stirred three times: after the rice, after the mince and after the seasoning.

#include <utility>

#include "recipes/dolma/dolma.h"

namespace zembrolia {
namespace {

// The number of finger moves that completes a stir. dipChopsticks sets step to one of the three
// stirring steps, and that value picks the food that moves, its frames and what follows. stir()
// counts moves in repeatCount and starts the loop of sound and frames once, with stirLoopStarted
// as its guard. A pause ends the loop but keeps the count, while finishStirring clears both and
// leads on to the juice, the salt or the change of pans.
constexpr int kMovesPerStir = 200;

}  // namespace

void DolmaRecipe::dipChopsticks(Step stirring) {
    chopsticksThumb->setVisible(false);
    chopsticksHeld->setVisible(true);
    chopsticksHeld->setPosition({640, 484});
    particleTouch(chopsticksHeld);
    step = stirring;
}

// Rests on step, so it gives the right sprite only while a stirring step is still set. Any other
// step would give panMeatRice.
Sprite* DolmaRecipe::stirredFood() const {
    return step == Step::StirRice ? panRiceGrains : step == Step::StirMince ? panMeat : panMeatRice;
}

Action DolmaRecipe::stirFrames() const {
    if (step == Step::StirRice) return animate(numbered("Rice_Use{}_Dolma.png", 1, 2), 0.3);
    if (step == Step::StirMince) return animate(numbered("Pan_Meat{}_Dolma.png", 1, 2), 0.2);
    return animate(numbered("MeatRice_{}_Dolma.png", 1, 4), 0.3);
}

/// Every move of the finger counts, however short.
void DolmaRecipe::stir(Vec2 touch) {
    // The chopsticks follow the finger sideways only, between 282 and 676: a touch at x 900 puts
    // them at 676, and their height stays as dipChopsticks set it.
    chopsticksHeld->setPosition({std::clamp(touch.x, 282.0, 676.0), chopsticksHeld->position().y});
    if (!chopsticksHeld->intersects(step == Step::StirRice ? panRiceGrains : panMeat)) return;

    ++repeatCount;
    // 50 moves show as 25 percent. The float factor keeps half percents: the first move gives 0.5,
    // not 0.
    progressBar->setPercent(100.0F * repeatCount / kMovesPerStir);
    if (step == Step::StirFilling) ketchupSpread->run(fadeTo(2, 0));
    // Without this guard each move of the finger would start another endless animation on the same
    // sprite.
    if (!stirLoopStarted) {
        audio::loop("bowl_mix_new.mp3");
        stirredFood()->run(forever(stirFrames()));
        stirLoopStarted = true;
    }
    if (repeatCount == kMovesPerStir) finishStirring();
}

void DolmaRecipe::stopStirring() {
    stirredFood()->stopActions();
    audio::stopAll();
    stirLoopStarted = false;
}

// Leaves repeatCount alone, so the next stir carries on from the progress already made.
void DolmaRecipe::pauseStirring() {
    stopStirring();
    audio::play("item_gone.mp3");
}

void DolmaRecipe::finishStirring() {
    // Must come before step changes, because stirredFood() uses step to find the sprite to stop.
    stopStirring();
    progressBack->setVisible(false);
    praiseAfter(1);
    repeatCount = 0;

    // Takes the finished stir out for the branches below and sets Busy in the same go, until the
    // next offer runs.
    const Step stirring = std::exchange(step, Step::Busy);
    particleTouch(stirring == Step::StirRice ? panRice : chopsticksHeld);

    const Action takeOutChopsticks = sequence(flash(), wait(0.6), hide());
    if (stirring == Step::StirRice) {
        panRiceGrains->setVisible(false);
        panRice->run(fadeTo(1, 255));
        chopsticksHeld->run(wait(2), takeOutChopsticks, offer(Arrival::Juice, Hint::ToPan, Step::AwaitJuice));
    } else if (stirring == Step::StirMince) {
        panMeatRice->run(fadeTo(1, 255));
        chopsticksHeld->run(wait(1.5), takeOutChopsticks, offer(Arrival::Salt, Hint::ToPan, Step::AwaitSalt));
    } else {
        chopsticksHeld->run(wait(1.5), takeOutChopsticks, [this] { changePans(); });
    }
}

/// The filling is done. An empty pan takes its place on the cold stove.
void DolmaRecipe::changePans() {
    hideAll({pan, panFront, oilShine, oilSpread, panOnionFried, panTomatoFried, panLeekFried, panRice, panMeat,
             panMeatRice, ketchupSpread, steamParticle, stoveKnobOn});
    dismiss(stoveFire);
    showAll({stoveKnobOff, dolmaPan, dolmaPanFront});
    after(1, [this] {
        knobState = Knob::Armed;
        arrowjump(Pointer::Knob);
    });
}

}  // namespace zembrolia

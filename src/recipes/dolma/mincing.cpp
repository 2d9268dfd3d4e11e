// The meat goes through the mincer, and a lemon is squeezed.

#include "recipes/dolma/dolma.h"

namespace zembrolia {

// Plays three scenes in a row: the meat tipped into the mincer, the mincing itself and the
// squeezing of a lemon. Each method queues its scene as timed action chains and returns at once,
// so what follows happens in callbacks that run after the call. The scenes are joined by step: a
// chain ends by setting the Await value for the next touch, and startMincer holds Busy while the
// machine works.
void DolmaRecipe::fillMincer() {
    // The empty bowl shows where the finger was.
    greenBowl->setPosition(meatPiecesHeld->position());
    meatPiecesHeld->setPosition({647, 633});
    greenBowl->run(rotateTo(0.5, -15), wait(0.1), show());
    meatPiecesHeld->run(rotateTo(0.5, -15), wait(0.1), hide());
    meatPiecesFalling->run(show(), wait(0.3), moveTo(0.5, {528, 556}));
    // The meat takes 0.3 + 0.5 = 0.8 s to fall, so at 1 s it has landed and the bowl can go.
    after(1, [this] {
        praiseAfter(0.5);
        particleTouch(meatPiecesFalling);
        toolOUT(Departure::GreenBowl);
    });
    after(1.5, [this] {
        arrowjump(Pointer::MincerButton);
        toolIN(Arrival::MincePlate);
        step = Step::AwaitMincerButton;
    });
}

void DolmaRecipe::startMincer() {
    handHide();
    audio::play("button_press.mp3");
    machineButtonPressed->setVisible(true);
    machineButton->setVisible(false);
    particleTouch(machineButton);
    step = Step::Busy;

    const auto landOnPlate = [this] {
        audio::stopAll();
        particleTouch(mincedMeat);
        mincedMeatPlate->setVisible(true);
        mincedMeat->setVisible(false);
    };
    const auto bringSqueezer = [this] {
        lemonSqueezer->setVisible(true);
        hideAll({mincedMeatPlate, piecesPlate, meatMachine, meatMachineFront});
        step = Step::AwaitLemon;
    };
    after(1, [] { audio::loop("mixer_new4.mp3"); });
    // The pieces shrink away from 1 to 3 s, while the mince sets off at 1 s and lands at 1 + 1.8 +
    // 0.5 = 3.3 s.
    meatPiecesFalling->after(1, together(moveTo(2, {530, 450}), scaleTo(2.2, 0)));
    mincedMeat->run(forever(scaleTo(0.5, {0.9, 1}), scaleTo(0.5, 1)));
    mincedMeat->run(wait(1), moveTo(1.8, {184, 291}), moveTo(0.5, {182, 222}), landOnPlate, wait(1), flash(), wait(0.7),
                    praise(), bringSqueezer, wait(1.5), offer(Arrival::Lemon, Hint::LemonToSqueezer, Step::AwaitLemon));
}

void DolmaRecipe::squeezeLemon() {
    particleTouch(lemonHeld);
    audio::loop("QV_cotton_rub.mp3");
    for (Sprite* drop : lemonDrops) {
        const Vec2 start = drop->position();
        // The jump back is made hidden and ends 40 above the start. A drop from y 300 first falls
        // to 260, then falls from 340 to 260 on later passes, until stopDripping ends the loop.
        drop->run(forever(show(), moveTo(1, start - Vec2{0, 40}), hide(), moveTo(0.2, start + Vec2{0, 40})));
    }

    const auto stopDripping = [this] {
        audio::stopAll();
        for (Sprite* drop : lemonDrops) dismiss(drop);
    };
    const auto bringStove = [this] {
        hideAll({lemonSqueezer, lemonHeld});
        showAll({stove, stoveKnobOff, pan, panFront});
    };
    const auto awaitKnob = [this] {
        step = Step::AwaitKnob;
        arrowjump(Pointer::Knob);
    };
    lemonHeld->run(backInOut(moveTo(0.4, {515, 447})), repeat(5, moveTo(0.6, {500, 457}), moveTo(0.5, {523, 458})),
                   wait(0.3), stopDripping, wait(0.5), flash(), wait(0.7), praise(), bringStove, wait(0.5), awaitKnob);
}

}  // namespace zembrolia

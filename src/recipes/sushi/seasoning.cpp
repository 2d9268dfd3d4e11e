// Sugar and vinegar are poured over the rice.

#include "recipes/sushi/sushi.h"

namespace zembrolia {
namespace {

// The turn takes 0.2 seconds whatever `seconds` is, so on a flight of 0.3 the cap stops spinning
// before it lands.
Action spinTo(double seconds, Vec2 place, double height) {
    return together(rotateBy(0.2, 360), jumpTo(seconds, place, {.height = height}));
}

}  // namespace

// The pouring sound is only armed here. pourSugar resumes it, and putBack stops it if the sugar is
// let go before it reaches the bowl.
void sushi::takeSugar(Vec2 touch) {
    dismiss(hintHand);
    audio::play("touch_obj.mp3");
    sugar->setPosition(touch);
    loopSound.arm("sugar_pouring.mp3");
    step = Step::HoldSugar;
}

void sushi::dragSugar(Vec2 touch) {
    dismiss(hintHand);
    sugar->setPosition(touch);
    if (sugar->intersects(bowlHitBox)) pourSugar();
}

// The step changes at once, while the finger may still be down, so later moves no longer drag the
// sugar and lifting the finger doesn't send it back. The rest runs by the clock: the sound from
// 1.1 to 3 seconds, then the way out, which ends at 3 + 0.2 + 0.5 + 0.15 + 0.4 = 4.25.
void sushi::pourSugar() {
    sugar->stopActions();
    sugar->setPosition({552, 419});
    sugar->run(moveTo(0.5, {560, 439}));
    sugar->after(0.6, animate(numbered("sugar_animation_{}_morvi.png", 1, 5), 0.4));
    after(1.1, [this] { loopSound.resume(); });
    after(3, [this] { loopSound.stop(); });
    after(4.3, [this] { particleTouch({421, 230}); });

    sugar->run(wait(3), becomes("sugar.png"), sound("jump_once.mp3"), jumpTo(0.2, kSugar, {.height = 200, .jumps = 2}),
               wait(0.5), backOut(moveTo(0.15, kSugar - Vec2{30, 0})), moveTo(0.4, parked(kSugar)),
               sound("item_gone.mp3"));
    after(7, [this] { toolCome(Arrival::Vinegar); });
    // The bottle sets off at 7 seconds and settles at 8. The hand is shown only if the cap hasn't
    // been taken off by then.
    after(8.1, [this] {
        if (step == Step::AwaitCapOff) arrowjump();
    });
    step = Step::AwaitCapOff;
}

void sushi::releaseSugar() {
    putBack(sugar, kSugar);
    step = Step::AwaitSugar;
}

void sushi::takeCapOff() {
    dismiss(pointerHand);
    audio::play("tapbutton.mp3");
    appreciate_sound();
    openCap->run(show(), spinTo(0.3, {958, 202}, 300), moveTo(0.1, {953, 202}), moveTo(0.1, {963, 202}));
    vinegarBottle->setImage("vinegar_open.png");
    // The step is AwaitBottle straight away, but touchBegan also wants this mark, so the bottle
    // can't be picked up in the first 0.4 seconds.
    after(0.4, [this] { mark(vinegarBottle); });
    after(0.6, [this] { handoneway(Hint::ToMixingBowl); });
    step = Step::AwaitBottle;
}

void sushi::takeBottle() {
    dismiss(hintHand);
    audio::play("touch_obj.mp3");
    loopSound.arm("pouring-milk.mp3");
    step = Step::HoldBottle;
}

void sushi::dragBottle(Vec2 touch) {
    dismiss(hintHand);
    vinegarBottle->setPosition(touch);
    if (vinegarBottle->intersects(bowlHitBox)) pourVinegar();
}

// AwaitCapOn begins at once, yet the cap can't be tapped until it is marked at 5 seconds, when the
// pouring sound stops. The vinegar in the bowl reaches full size at 3.5 + 1 = 4.5, before that.
void sushi::pourVinegar() {
    vinegarBottle->stopActions();
    vinegarBottle->setPosition({617, 455});
    vinegarBottle->run(moveTo(0.5, {670, 398}));
    vinegarBottle->after(0.6, animate(numbered("vinegar_use{}_morvi.png", 1, 7), 0.4));
    vinegarInBowl->after(3.5, scaleTo(1, 1));
    after(1.1, [this] { loopSound.resume(); });
    after(5, [this] {
        loopSound.stop();
        mark(openCap);
    });

    vinegarBottle->run(wait(5), becomes("vinegar_open.png"), moveTo(0.4, {864, 245}), [this] {
        particleTouch({428, 223});
    });
    openCap->after(8, forever(wait(1), wobble()));
    step = Step::AwaitCapOn;
}

void sushi::releaseBottle() {
    putBack(vinegarBottle, kBottle);
    step = Step::AwaitBottle;
}

void sushi::putCapOn() {
    audio::play("touch_obj.mp3");
    openCap->run(spinTo(0.2, {887, 392}, 250), hide());
    // The wait matches the 0.2 seconds of the cap's flight, so the bottle changes its picture as
    // the loose cap disappears.
    vinegarBottle->run(wait(0.2), becomes("vinegar_morvi.png"), [] { appreciate_sound(); });
    after(0.3, [this] { toolOUT(Departure::Vinegar); });
    after(2.5, [this] { toolCome(Arrival::MixingSpoon); });
    step = Step::AwaitMixingSpoon;
}

}  // namespace zembrolia

// Hints, praise and the other things that happen over the kitchen.

#include "recipes/paella/paella.h"

namespace zembrolia {

using namespace paella;

namespace {

// Gives the cooking stages their shared feedback: a pointing hand, praise, particles, a flash and
// a progress bar. showWay and pointAt drive the same hintHand, so they dismiss it first, or an
// earlier endless motion would go on beside the new one.
constexpr std::array kPraise{"amezing.mp3",
                             "awesome.mp3",
                             "perfect.mp3",
                             "fantastic.mp3",
                             "great.mp3",
                             "welldone.mp3",
                             "wonderful.mp3",
                             "you_are_very telented copy.mp3",
                             "you_have_got_skills.mp3",
                             "excellent.mp3"};

}  // namespace

void Spanish_Paella::showWay(HintPath path) {
    dismiss(hintHand);
    // Each round ends hidden and the next begins with the move back to path.from, so the hand is
    // seen going towards the goal but not returning.
    hintHand->run(forever(moveTo(0.5, path.from), show(), wait(0.5), moveTo(1, path.to), wait(0.5), hide()));
}

void Spanish_Paella::pointAt(Vec2 place, double pause, double delay) {
    dismiss(hintHand);
    hintHand->setPosition(place);
    hintHand->after(delay, throb(pause));
}

void Spanish_Paella::randomSound() {
    playOneOf(kPraise);
}

void Spanish_Paella::burst(const std::string& file, Vec2 at, double scale) {
    particles(file, {.at = at, .z = 15, .scale = scale})->setDuration(1);
    audio::play("mini_particles.mp3");
}

void Spanish_Paella::cheerAfter(double delay, Vec2 at) {
    after(delay, [this, at] {
        GenralParticleLarge(at);
        randomSound();
    });
}

void Spanish_Paella::flashAfter(double delay) {
    whiteFlash->run(wait(delay), whiteOut());
}

/// The bar fills by itself while the child waits.
void Spanish_Paella::cookFor(double seconds) {
    progressBar->setPercent(0);
    progressBar->run(fillTo(seconds, 100));
    // The bar is a child of progressBack and vanishes with it, 0.2 seconds after it is full.
    progressBack->run(show(), wait(seconds + 0.2), hide());
}

}  // namespace zembrolia

// The hands that show what to do, and the praise for having done it.

#include "recipes/omelette/omelette.h"

namespace zembrolia {
namespace {

constexpr Numbered<HintPath, 8> kHintPaths{{{
    {{225, 178}, {708, 170}},
    {{183, 129}, {704, 288}},
    // The mixer's beaters hang far below the finger: this slide ends where they reach the middle of the bowl.
    {{137, 124}, {562, 570}},
    {{881, 362}, {561, 289}},
    {{217, 132}, {580, 336}},
    {{105, 68}, {571, 360}},
    {{159, 79}, {704, 321}},
    {{1005, 140}, {537, 310}},
}}};
constexpr Numbered<Vec2, 8> arrowTargets{
    {{{684, 547}, {557, 345}, {713, 222}, {738, 168}, {653, 176}, {770, 62}, {822, 506}, {672, 165}}}};
constexpr std::array kPraise{"great.mp3", "awesome.mp3", "excellent.mp3", "perfect.mp3", "welldone.mp3"};

}  // namespace

void Tamagoyaki_Recipe::HandOneWay(Hint hint, double delay) {
    hintHand->after(delay, [this, hint] { HandOneWayRun(kHintPaths[int(hint)]); });
}

void Tamagoyaki_Recipe::HandOneWayRun(HintPath path) {
    traceHint(hintHand, path, 1);
}

void Tamagoyaki_Recipe::ArrowCome(Arrow arrow, double delay) {
    const Vec2 target = arrowTargets[int(arrow)];
    arrowHand->setPosition(target);
    arrowHand->run(wait(delay), rotateTo(0, arrow == Arrow::Knob ? -30 : 0), show(),
                   forever(jumpTo(0.5, target, {.height = 10})));
}

void Tamagoyaki_Recipe::appreciationSound() {
    playOneOf(kPraise);
}

void Tamagoyaki_Recipe::GenralParticleLarge(Vec2 at) {
    particles("All_tool_final_pa.plist", {.at = at})->setDuration(0.2);
    audio::play("particals_large.mp3");
}

void Tamagoyaki_Recipe::GenralParticleSmall(Vec2 at) {
    particles("clean.plist", {.at = at})->setDuration(0.2);
    audio::play("particle_Small.mp3");
}

void Tamagoyaki_Recipe::applaud(Vec2 at) {
    GenralParticleLarge(at);
    praiseTimer.once(0.1);
}

}  // namespace zembrolia

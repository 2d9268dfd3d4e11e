// The stove is lit, the pan oiled, and the egg poured in and left to set.

#include "recipes/omelette/omelette.h"

namespace zembrolia {
namespace {

constexpr int kOiledEnough = 245;
constexpr double kPercentPerStroke = 0.4081;

}  // namespace

void Tamagoyaki_Recipe::swapBowlForStove() {
    setAllVisible(std::array{glassBowlBack, allMix, glassBowlFront}, false);
    setAllVisible(std::array{stoveTop, stoveKnob, panBack, panTop}, true);
}

void Tamagoyaki_Recipe::turnKnob(Stove state, const char* image) {
    stoveState = state;
    ArrowHide();
    audio::play("toolPickUp.mp3");
    stoveKnob->setImage(image);
    // The knob serves two stages: with Oil this brings the brush, and with Roll it brings the
    // first stick.
    arrivalTimer.once(0.1);
}

void Tamagoyaki_Recipe::lightStove() {
    // Must be set before the timer in turnKnob fires, or ToolCome would point at the knob again
    // instead of bringing the oil.
    stage = Stage::Oil;
    turnKnob(Stove::Lit, "Stove_On_t_vosk.png");
    stoveSound.start("gas_burning.mp3");
    stoveFire->run(show(), forever(animate(numbered("Fire_stuve_Ani{}_vosk.png", 1, 2), 0.1)));
}

void Tamagoyaki_Recipe::bringOil() {
    glideAside({oilBowlBack, bowlOil, oilBowlTop}, 905);
    glideAside({brushThumb}, 920);
    HandOneWay(Hint::ToPan, 1);
}

void Tamagoyaki_Recipe::takeBrush(Vec2 touch) {
    if (!pickUp(brushThumb, brush, touch)) return;
    brushState = Tool::Held;
    showProgress();
}

void Tamagoyaki_Recipe::brushPan(Vec2 touch) {
    carry({brush}, touch);
    if (!brush->intersects(panOil)) return;

    playRubClip("mixing.mp3", 2.09);
    // This runs again with the drag, so the endless animation is started only if none is running;
    // otherwise they would pile up.
    if (!brush->isRunningActions()) brush->run(forever(animate(numbered("Brush_{}_t_vosk.png", 1, 3), 0.5)));
    panOil->setOpacity(panOil->opacity() + 1);
    addProgress(kPercentPerStroke);
    // Opacity doubles as the measure of the work done, so strokes made before a release still
    // count when the brush is taken again.
    if (panOil->opacity() < kOiledEnough) return;

    brushState = Tool::Used;
    returnToThumb(brush, brushThumb);
    finishRubbing(panOil, {497, 348}, "wonderful.mp3");
}

void Tamagoyaki_Recipe::releaseBrush() {
    brushState = Tool::Ready;
    returnToThumb(brush, brushThumb);
    missTarget(Hint::ToPan);
}

void Tamagoyaki_Recipe::dragEggBowl(Vec2 touch) {
    carry({eggBowlBack, eggBowlFront}, touch);
    if (!eggBowlBack->intersects(panRing)) return;

    pourState = Tool::Used;
    // Both halves run the same sequence, so the bowl stays whole while it tips. It is tipped after
    // 0.5 seconds, shortly before pourEgg lets the mix drain at 0.7.
    runOnAll({eggBowlBack, eggBowlFront}, sequence(place({582, 621}), tipAndFlyHome(-45, wait(1))));
    pourEgg(eggBowlMix, {32, 118}, panEgg, {495, 352});
}

void Tamagoyaki_Recipe::releaseEggBowl() {
    pourState = Tool::Ready;
    runOnAll({eggBowlBack, eggBowlFront}, flyHome());
    missTarget(Hint::ToPan);
}

// Takes the place of an arrival in ToolBack: no timer is started here, and the stick comes only
// when the knob is turned.
void Tamagoyaki_Recipe::letEggSet() {
    runOnAll({eggBowlBack, eggBowlFront}, glideTo({kRightWing, 160}));
    after(3, [this] {
        stoveState = Stove::EggSet;
        panEgg->setImage("Egg_F_Final_1_t_vosk.png");
        panOil->setVisible(false);
        panSteam->setVisible(true);
    });
    // The same three seconds as above, so the arrow points at the knob when the egg is set.
    ArrowCome(Arrow::Knob, 3);
}

void Tamagoyaki_Recipe::turnStoveOff() {
    turnKnob(Stove::TurnedOff, "Stove_Off_t_vosk.png");
    stoveSound.stop();
    dismiss(stoveFire);
    panSteam->setVisible(false);
    audio::play("yummy 3.mp3");
}

}  // namespace zembrolia

// The stove is lit twice, for the squid and for the paella, and turned off once.

#include "recipes/paella/paella.h"

namespace zembrolia {

using namespace paella;

void Spanish_Paella::bringStove(CookStep waiting) {
    cookStep = waiting;
    stoveKnob->setImage("Velka_Stove_Off1.png");
    runOnAll(stoveParts(), sequence(wait(0.1), show()));
    stoveKnob->run(throb(0.8));
}

void Spanish_Paella::turnKnob(const std::string& image, Group next) {
    ++cookStep;
    audio::play("touch_.mp3");
    dismiss(hintHand);
    stoveKnob->stopActions();
    stoveKnob->setVisible(true);  // A very quick tap comes before the knob has shown.
    stoveKnob->setImage(image);
    after(0.3, randomSound);
    bring(next, 0.5);
}

void Spanish_Paella::lightStove() {
    turnKnob("Velka_Stove_On1.png", cookStep == AwaitKnob ? Group::Jug : Group::Oil);
    stoveFire->run(show(), forever(animate(numbered("Fire_stuve_Ani{}_foccacio_cake_Velka.png", 1, 2), 0.2)));
}

void Spanish_Paella::askForStoveOff() {
    cookStep = AwaitKnobOff;
    stoveKnob->run(throb(0.5));
    pointAt({810, 50}, 0.5);
}

void Spanish_Paella::turnStoveOff() {
    turnKnob("Velka_Stove_Off1.png", Group::Lemon);
    dismiss(stoveFire);
}

/// The stove makes room for the chopping board again, and the fried squid leaves on its tray.
void Spanish_Paella::removeStove() {
    runOnAll({friedSquid, squidTray, tongs}, sequence(bounce(1.3), moveBy(0.5, kOffRight)));
    dropTarget->setPosition(kOverPan);
    dropTarget->setScale(kOverPanScale);
    flashAfter(0.4);
    after(0.4, [this] {
        audio::play("whoosh.mp3");
        std::ranges::for_each(stoveParts(), dismiss);
        std::ranges::for_each(waterBubbles, dismiss);
        std::ranges::for_each(std::array<Node*, 4>{stoveFire, panWater, waterSurface, openSteam}, dismiss);
    });
    bring(Group::SquidBoard, 1);
}

}  // namespace zembrolia

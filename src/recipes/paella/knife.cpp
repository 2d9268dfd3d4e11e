// The knife work that garlic, chorizo and squid share.

#include "recipes/paella/paella.h"

namespace zembrolia {

using namespace paella;

void Spanish_Paella::raiseKnife(Vec2 place, double delay) {
    sideKnife->setImage("Velka_knife_frame_1.png");
    sideKnife->setPosition(place + kOffBottom);
    sideKnife->run(wait(delay), moveTo(0.4, place), bounce(1.3, 1, 0.3));
}

/// The answer to a tap: the knife saws to and fro.
void Spanish_Paella::chop(Vec2 from, Vec2 to) {
    audio::play("touch_.mp3");
    dismiss(hintHand);
    sideKnife->run(bounce());
    sideKnife->run(repeat(3, moveTo(0.1, from), moveTo(0.1, to)));
}

void Spanish_Paella::cutThrough(double delay) {
    sideKnife->run(wait(delay), becomes("Velka_knife_frame_2.png"), sound("jumping.mp3"), wait(0.1),
                   becomes("Velka_knife_frame_1.png"));
}

void Spanish_Paella::moveKnifeOn(Vec2 place) {
    sideKnife->after(0.7, jumpTo(0.2, place, {.height = 200}));
}

void Spanish_Paella::lowerKnife() {
    sideKnife->run(bounce(1.3), moveTo(0.4, Vec2{539, 99} + kOffBottom));
}

void Spanish_Paella::clearBoard() {
    after(0.4, sound("whoosh.mp3"));
    lowerKnife();
    chopBoard->run(bounce(), exitRight(kBoard));
}

}  // namespace zembrolia

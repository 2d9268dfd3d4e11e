#pragma once

// The places, paths and motions that the paella's stages have in common.

#include "recipes/common/kitchen.h"

namespace zembrolia::paella {

// From a thing's place to where it waits off the screen.
inline constexpr Vec2 kOffRight{1000, 0};
inline constexpr Vec2 kOffLeft{-1000, 0};
inline constexpr Vec2 kOffTop{0, 1000};
inline constexpr Vec2 kOffBottom{0, -1000};

// Where things rest while they are in use.
inline constexpr Vec2 kBoard{704, 307};
inline constexpr Vec2 kOnBoard{661, 332};
inline constexpr Vec2 kSausageShadow{661, 330};
inline constexpr Vec2 kSmallPlate{219, 279};
inline constexpr Vec2 kOnSmallPlate{218, 290};
inline constexpr Vec2 kBulb{125, 130};
inline constexpr Vec2 kFlatKnife{131, 112};
inline constexpr Vec2 kSmashHand{775, 350};
inline constexpr Vec2 kJug{952, 120};
inline constexpr Vec2 kTray{893, 115};
inline constexpr Vec2 kSquidOnTray{891, 127};
inline constexpr Vec2 kTongs{195, 189};
inline constexpr Vec2 kOil{952, 124};
inline constexpr Vec2 kOilPouring{689, 421};
inline constexpr Vec2 kBottle{947, 130};
inline constexpr Vec2 kStockBowl{910, 96};
inline constexpr Vec2 kRiceBowl{905, 105};
inline constexpr Vec2 kLid{887, 118};
inline constexpr Vec2 kLemonInPan{501, 361};
inline constexpr Vec2 kOverPan{509, 421};
inline constexpr double kOverPanScale = 4;
inline constexpr Vec2 kPanBurst{526, 484};
inline constexpr Vec2 kBoardBurst{632, 342};

inline constexpr HintPath kLeftToBoard{{218, 62}, {669, 279}};
inline constexpr HintPath kTrayToPan{{971, 67}, {578, 318}};
inline constexpr HintPath kBottleToPan{{975, 51}, {609, 384}};

/// Swells to `peak` and settles at `rest`, taking `seconds` each way.
inline Action bounce(double peak = 1.1, double rest = 1, double seconds = 0.2) {
    return sequence(backOut(scaleTo(seconds, peak)), backIn(scaleTo(seconds, rest)));
}

/// How a tool that was put back asks to be taken again.
inline Action beckon(double pause) {
    return forever(wait(pause), bounce());
}

/// How the hint hand and the stove's knob ask for a tap.
inline Action throb(double pause) {
    return forever(wait(pause), show(), scaleTo(0.5, 1), scaleTo(0.5, 0.8));
}

/// Snaps a carried thing to its place, with a hop.
inline void land(Node* node, Vec2 place) {
    audio::play("jumping.mp3");
    node->setPosition(place);
    node->run(jumpBy(0.5, {0, 0}, {.height = 100}));
}

inline Action flyHome(Vec2 home) {
    return glideTo(home, 0.5);
}

/// Comes straight to `place`, and bounces there.
inline Action arriveAt(Vec2 place) {
    return sequence(show(), moveTo(0.5, place), bounce());
}

/// Entrances that go a little too far, and exits that take a little run-up.
inline Action enterFromRight(Vec2 place) {
    return sequence(moveTo(0.5, place - Vec2{30, 0}), moveTo(0.5, place));
}
inline Action enterFromLeft(Vec2 place, double seconds = 0.5) {
    return sequence(moveTo(seconds, place + Vec2{30, 0}), backOut(moveTo(0.5, place)));
}
inline Action exitRight(Vec2 place) {
    return sequence(moveTo(0.5, place - Vec2{30, 0}), moveTo(0.5, place + kOffRight));
}
inline Action exitLeft(Vec2 place) {
    return sequence(moveTo(0.5, place + Vec2{30, 0}), moveTo(0.5, place + kOffLeft));
}

/// A cut piece's somersault from the board to the plate.
inline Action toss(double seconds, Vec2 target) {
    return together(backOut(jumpTo(seconds, target, {.height = 200})), rotateTo(seconds, 720));
}

/// For the faint copy that shows where a piece belongs.
inline Action guideAppears() {
    return sequence(show(), sound("pop_up_open 2 copy.mp3"), backOut(scaleTo(1, 1)));
}
inline Action guideVanishes() {
    return sequence(sound("pop_up_open 2 copy.mp3"), scaleTo(0, 0), hide());
}

}  // namespace zembrolia::paella

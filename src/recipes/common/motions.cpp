/*
 * Composes the shared movements out of the platform's basic actions. Most functions only return an
 * Action, and nothing moves until a caller runs it on a node; flickering and dismiss act on nodes
 * themselves.
 */
#include "recipes/common/motions.h"

namespace zembrolia {
namespace {

// For a place at x 500, slideIn runs on to 470 before it springs back. slideInFromLeft subtracts
// this, so it runs on to 530.
constexpr Vec2 kRunUp{-30, 0};

}  // namespace

Action pulse(double seconds, double scale) {
    return sequence(scaleTo(seconds, 1.1 * scale), scaleTo(seconds, scale));
}

Action pop(double scale) {
    return sequence(backOut(scaleTo(0.3, 1.1 * scale)), backOut(scaleTo(0.3, scale)));
}

// Only the height stretches: at scale 1 it goes 1.1, 1.2, 1.1, 1. The stretch is added, not
// multiplied, so it looks stronger on a smaller node.
Action wobble(double beat, double scale, double endAngle) {
    const auto sway = [=](double stretch, double angle) {
        return together(scaleTo(beat, {scale, scale + stretch}), rotateTo(beat, angle));
    };
    return sequence(sway(0.1, -2), sway(0.2, 0), sway(0.1, 2), sway(0, endAngle));
}

// Grows from whatever scale the node has, so one already at `scale` merely appears.
Action growIn(double scale) {
    return sequence(show(), backOut(scaleTo(0.5, scale)));
}

Action popUpAt(Vec2 place, double scale) {
    return sequence(moveTo(0.1, place), growIn(scale));
}

Action shrinkAway(double seconds) {
    return sequence(backIn(scaleTo(seconds, 0)), moveTo(0.1, kOffStage), hide());
}

Action slideIn(Vec2 place) {
    return sequence(moveTo(1, place + kRunUp), backOut(moveTo(0.3, place)));
}

Action slideInFromLeft(Vec2 place) {
    return sequence(moveTo(1, place - kRunUp), backOut(moveTo(0.3, place)));
}

Action slideOut(Vec2 place) {
    return sequence(backOut(moveTo(0.3, place + kRunUp)), moveTo(1, parked(place)));
}

Action glideTo(Vec2 place, double seconds) {
    return backInOut(moveTo(seconds, place));
}

Action twitching(const Action& withEachTwitch) {
    // Each twitch ends at 0.9, and the node keeps that size through the next wait until the scale
    // to 1.
    return forever(wait(2), withEachTwitch, scaleTo(0.04, 1), wait(0.1), scaleTo(0.05, 1.1), scaleTo(0.09, 0.9));
}

Action whiteOut(double secondsToWhite) {
    return sequence(fadeTo(secondsToWhite, 255), fadeTo(0.5, 0));
}

Action flash(double secondsToWhite) {
    return sequence(show(), whiteOut(secondsToWhite), sound("star_animation.mp3"));
}

// The frames already run while the sprite is hidden, so the caller only has to show it.
Sprite* flickering(Node& layer, std::string_view pattern, int frames, double secondsEach, Vec2 at) {
    Sprite* sprite = layer.sprite(numbered(pattern, 1), {.at = at, .hidden = true});
    sprite->run(forever(animate(numbered(pattern, 1, frames), secondsEach)));
    return sprite;
}

void dismiss(Node* node) {
    // A sequence left running could reach a show() and bring the node back.
    node->stopActions();
    node->setVisible(false);
}

}  // namespace zembrolia

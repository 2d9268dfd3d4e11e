#pragma once

#include "platform/platform.h"

namespace zembrolia {

/// Where things wait when they have left for good.
inline constexpr Vec2 kOffStage{2000, 2000};

/// Beyond the right edge, level with `place`.
constexpr Vec2 parked(Vec2 place) {
    return place + Vec2{2000, 0};
}

/// Swells by a tenth and settles at `scale`, taking `seconds` each way.
Action pulse(double seconds, double scale = 1);
/// The springy swell with which a plate is served.
Action pop(double scale = 1);
/// Stretches up from `scale` and sways in four beats, then comes to rest at `endAngle`.
Action wobble(double beat = 0.2, double scale = 1, double endAngle = 0);
/// Shows, and springs to `scale`.
Action growIn(double scale = 1);
/// Goes to `place` unseen and grows in there, as panels and their buttons do.
Action popUpAt(Vec2 place, double scale = 1);
/// Shrinks to nothing and leaves the stage.
Action shrinkAway(double seconds = 0.5);
/// A tool's entrance from the right: it slides a little too far and springs back to `place`.
Action slideIn(Vec2 place);
Action slideInFromLeft(Vec2 place);
/// A tool's exit to the right, after a little run-up.
Action slideOut(Vec2 place);
/// Goes to `place` with a little run-up, and overshoots it as much.
Action glideTo(Vec2 place, double seconds = 1);
/// An idle spoon's call for attention, every two seconds.
Action twitching(const Action& withEachTwitch = {});
/// A white screen that comes and goes again.
Action whiteOut(double secondsToWhite = 0.7);
/// The same for a screen that starts hidden, with a chime at the end.
Action flash(double secondsToWhite);

/// Builds a hidden sprite that goes through its numbered frames for ever, as flames and bubbles do.
Sprite* flickering(Node& layer, std::string_view pattern, int frames, double secondsEach, Vec2 at);

/// Stops a node's actions and hides it.
void dismiss(Node* node);
/// For any range of nodes.
void setAllVisible(const auto& nodes, bool visible) {
    for (Node* node : nodes) node->setVisible(visible);
}
void runOnAll(const auto& nodes, const Action& action) {
    for (Node* node : nodes) node->run(action);
}
inline void runOnAll(std::initializer_list<Node*> nodes, const Action& action) {
    for (Node* node : nodes) node->run(action);
}

}  // namespace zembrolia

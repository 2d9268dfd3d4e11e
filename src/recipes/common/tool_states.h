#pragma once

// For the dumplings and the focaccia, whose tools each have a state of their own. A `State` is an
// enumeration with at least `Armed`; one for dragging has `Held` and `Busy` too.

#include "platform/platform.h"

namespace zembrolia {

/// A tool's entrance, from either side.
inline Action enter(Vec2 place) {
    return backOut(moveTo(1, place));
}

template <class State>
Action arm(State& state) {
    return [&state] { state = State::Armed; };
}

/// Some tools have one picture for standing by and another for the hand.
inline void liftTool(Node* thumb, Node* tool, Vec2 touch) {
    thumb->setVisible(false);
    tool->setVisible(true);
    tool->setPosition(touch);
}

/// Puts a held node under the finger. True, and busy from now on, once it has reached the target.
template <class State>
bool carries(State& state, Node* node, Vec2 touch, const Rect& target) {
    if (state != State::Held) return false;
    node->setPosition(touch);
    if (!node->intersects(target)) return false;
    state = State::Busy;
    return true;
}

/// A tool that was let go too early springs home and is armed again.
template <class State>
void flyHome(State& state, Node* node, Vec2 home, const Action& onLanding = {}, double seconds = 0.5) {
    state = State::Busy;
    node->run(backOut(moveTo(seconds, home)), onLanding, arm(state));
}

}  // namespace zembrolia

#pragma once

#include "recipes/common/hints.h"

namespace zembrolia {

/// The one hint hand of the dumplings and the focaccia. A new hint replaces the running one.
class GuideHand {
public:
    /// It starts at full size, and has `restingScale` each time it has been hidden.
    GuideHand(Node& layer, double restingScale);

    /// After a second, shows a drag again and again.
    void handoneway1(HintPath path) const;
    /// Pulses over something to tap.
    void handJump(Vec2 at) const;
    void handHide() const;

    /// Answers a tap on the right thing: the hint goes, with a click.
    void tapFeedback() const;
    /// If the state is `from` and the node is under the touch, gives the feedback and moves on to `to`.
    template <class State>
    bool advances(State& state, State from, State to, const Node* node, Vec2 touch) const {
        if (state != from || !node->contains(touch)) return false;
        tapFeedback();
        state = to;
        return true;
    }
    template <class State>
    bool picksUp(State& state, const Node* node, Vec2 touch) const {
        return advances(state, State::Armed, State::Held, node, touch);
    }

    Sprite* const hintHand;

private:
    double restingScale_;
};

}  // namespace zembrolia

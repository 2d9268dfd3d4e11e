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

    Sprite* const hintHand;

private:
    double restingScale_;
};

}  // namespace zembrolia

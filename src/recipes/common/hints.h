#pragma once

#include "platform/platform.h"

namespace zembrolia {

/// The tip of the hint hand's finger, from the hand's position.
constexpr Vec2 kHintFingertip{-40, 50};

struct HintPath {
    Vec2 from;
    Vec2 to;
};

/// Puts the hand at the start of a drag. `delay` later it begins to show the drag again and again,
/// resting for `rest` seconds at the end each time.
void traceHint(Node* hand, HintPath path, double rest, double delay = 0);
/// Has the hand show a drag again and again, over everything else, until it is dismissed.
void slideHint(Node* hand, HintPath path, double seconds);
/// Has the hand bob over something to tap until it is dismissed.
void bobHint(Node* hand, Vec2 place);

}  // namespace zembrolia

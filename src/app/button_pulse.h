#pragma once

#include <vector>

#include "platform/node.h"
#include "platform/timer.h"

namespace zembrolia {

/// A wobble of 0.6 s that ends at scale 1.
Action squashPulse();
/// Two slow breaths in 1 s that end at scale 1.
Action gentlePulse();

/// Draws the eye to one of a menu's side buttons, or to its icon ad, every few seconds.
class MenuPulse {
public:
    explicit MenuPulse(Node& menu) : timer_(menu, [this] { UIBtnRandomScale(); }) {}

    /// The first pulse comes after a second.
    void start(std::vector<Node*> sideButtons, Node* iconAdPlaceholder, double interval = 4);

private:
    void UIBtnRandomScale();

    Timer timer_;
    std::vector<Node*> sideButtons_;
    Node* iconAdPlaceholder_ = nullptr;
    double interval_ = 0;
};

}  // namespace zembrolia

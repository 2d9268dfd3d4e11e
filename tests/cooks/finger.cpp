/*
 * Translates between nodes, scene points and the screen, so that gestures given in scene points
 * reach the right place on the screen. Visibility tests work on screen positions, and following a
 * hint replays a recorded path.
 */
#include "cooks/finger.h"

#include <cmath>

#include "recipes/common/hints.h"

namespace zembrolia {

double distance(Vec2 a, Vec2 b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

bool isSeen(const Node* node) {
    // The determinant is the area scale, so a node shrunk to a tenth each way (0.01) is unseen.
    // Taking its absolute value lets mirrored nodes count.
    return node->isShowing() && node->opacity() > 0 && std::abs(node->toScreen().determinant()) > 0.01 &&
           Rect{0, 0, kDesignSize.width, kDesignSize.height}.contains(Game::centreOf(node));
}

bool isAtRest(const Node* node) {
    return !node->isRunningActions() && isSeen(node);
}

Vec2 Finger::middleOf(const Node* node) const {
    return scene_.toScreen().undo(Game::centreOf(node));
}

Vec2 Finger::tipOf(const Node* hand) const {
    return scene_.toScreen().undo(hand->toScreen().apply(hand->middle() + kHintFingertip));
}

// The hook must run before the release; taps bypass it.
void Finger::release() {
    if (beforeRelease) beforeRelease();
    game_.release();
}

void Finger::rub(Vec2 a, Vec2 b, const std::function<bool()>& isDone, double seconds) {
    game_.rub(onScreen(a), onScreen(b), isDone, seconds);
}

void Finger::followHint(const Node* hand) {
    // A slide begins when the hand appears, or jumps back, and ends when it next does either.
    constexpr double kJump = 80;
    Vec2 last = tipOf(hand);
    bool wasSeen = isSeen(hand);
    std::vector<Vec2> way;
    const auto hasSlidOnce = [&] {
        const Vec2 tip = tipOf(hand);
        const bool seen = isSeen(hand);
        const bool breaks = seen != wasSeen || distance(tip, last) > kJump;
        last = tip;
        wasSeen = seen;
        if (breaks && way.size() > 1) return true;
        // Restarts the recording at the new tip, or empties it if the hand vanished.
        if (breaks) way.assign(seen ? 1 : 0, tip);
        if (!way.empty() && tip != way.back()) way.push_back(tip);
        return false;
    };
    if (!game_.waitUntil(hasSlidOnce, 8)) return;

    // Success needs at least two points, so front is valid.
    press(way.front());
    for (const Vec2 point : way) slideTo(point);
    release();
}

}  // namespace zembrolia

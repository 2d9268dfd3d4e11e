#pragma once

#include "support/game.h"

namespace zembrolia {

double distance(Vec2 a, Vec2 b);
/// Whether a child can see it: showing, of some size, and with its middle on the screen.
bool isSeen(const Node* node);
/// Seen, and running no action.
bool isAtRest(const Node* node);

/// A child's finger in one scene. Points are the scene's own, so gestures land where they should
/// even when a banner has squashed it.
class Finger {
public:
    Finger(Game& game, const Node& scene) : game_(game), scene_(scene) {}

    /// The middle of a node, and the tip of a hint hand's finger.
    Vec2 middleOf(const Node* node) const;
    Vec2 tipOf(const Node* hand) const;

    void press(Vec2 point) { game_.press(onScreen(point)); }
    void press(const Node* node) { press(middleOf(node)); }
    void slideTo(Vec2 point) { game_.slideTo(onScreen(point)); }
    void slideTo(const Node* node) { slideTo(middleOf(node)); }
    void release();
    void wait(double seconds) { game_.pass(seconds); }
    /// Moves the pressed finger to and fro until `isDone`, or until a child would give up.
    void rub(Vec2 a, Vec2 b, const std::function<bool()>& isDone, double seconds = 20);

    // Either end is a point or a node.
    template <class Where = Vec2>
    void tap(Where where) {
        press(where);
        game_.release();
    }
    template <class From = Vec2, class To = Vec2>
    void drag(From from, To to) {
        press(from);
        slideTo(to);
        release();
    }

    /// Watches a hint hand slide once, then drags along the way that its fingertip took.
    /// Does nothing if the hand shows no such thing within a few seconds.
    void followHint(const Node* hand);

    /// Called while the finger still holds what it has dragged.
    std::function<void()> beforeRelease;

private:
    Vec2 onScreen(Vec2 point) const { return scene_.toScreen().apply(point); }

    Game& game_;
    const Node& scene_;
};

}  // namespace zembrolia

/*
 * Queues the player's events and delivers them to nodes of the running scene, front to back. A
 * press gathers followers, which then receive the moves and the lift until the touch ends, is
 * cancelled or is captured by one node. Handlers may change the followers or ask for a new scene
 * while they are being called, so the loops work on copies or take entries out first, and stop
 * once a scene change is pending.
 */
#include "platform/input.h"

#include <utility>

namespace zembrolia {
namespace {

// Must visit nodes in the order in which `drawTree` paints them, or touches would reach something
// other than what is seen on top.
void collect(Node& node, std::vector<Node*>& nodes) {
    const auto& children = node.children();
    auto child = children.begin();
    for (; child != children.end() && (*child)->z() < 0; ++child) collect(**child, nodes);
    nodes.push_back(&node);
    for (; child != children.end(); ++child) collect(**child, nodes);
}

std::vector<Node*> frontToBack(Scene& scene) {
    std::vector<Node*> nodes;
    collect(scene, nodes);
    // The stable sort keeps paint order among equal depths, so after the reversal the node painted
    // last comes first.
    std::ranges::stable_sort(nodes, {}, &Node::globalZ);
    std::ranges::reverse(nodes);
    return nodes;
}

}  // namespace

void Input::move(Vec2 point) {
    // Only neighbouring moves merge, so a press or release between two moves keeps its place.
    if (!events_.empty() && events_.back().kind == Event::Move) events_.pop_back();
    events_.push_back({Event::Move, point});
}

void Input::deliver(Director& director) {
    bool hasMoved = false;
    while (!events_.empty() && director.runningScene() && !director.isChangingScene()) {
        const auto [kind, point] = events_.front();
        // A second move stays queued with all that follows it: of move, release, press, move, the
        // last waits for the next frame.
        if (kind == Event::Move && std::exchange(hasMoved, true)) return;
        events_.pop_front();
        switch (kind) {
            case Event::Press: beginTouch(director, point); break;
            case Event::Move: moveTouch(director, point); break;
            case Event::Release: liftTouch(director, point); break;
            case Event::Cancel: endTouch(); break;
            case Event::Wheel:
                for (Node* node : frontToBack(*director.runningScene())) node->onWheel(point.y);
                break;
            case Event::BackKey:
                for (Node* node : frontToBack(*director.runningScene())) {
                    if (!director.isChangingScene()) node->onBackKey();
                }
                break;
        }
    }
}

void Input::beginTouch(Director& director, Vec2 point) {
    const Size screen = director.screenSize();
    // While a touch has followers, a further press is ignored.
    if (!followers_.empty() || !Rect{0, 0, screen.width, screen.height}.contains(point)) return;
    finger_ = point;
    for (Node* node : frontToBack(*director.runningScene())) {
        const Claim claim = node->claimTouch(point);
        if (claim == Claim::None) continue;
        // Added before the call, so that `onTouch` can already capture or cancel the touch.
        followers_.push_back(node);
        node->onTouch(TouchPhase::Began, point);
        if (claim == Claim::Swallowed || director.isChangingScene()) return;
    }
}

void Input::moveTouch(Director& director, Vec2 point) {
    if (std::exchange(finger_, point) == point) return;
    for (Node* node : std::vector(followers_)) {
        if (director.isChangingScene()) return;
        // A follower that an earlier handler has cancelled, through a capture for instance, is
        // still in the copy and must be passed over.
        if (std::ranges::count(followers_, node) > 0) node->onTouch(TouchPhase::Moved, point);
    }
}

/// Once a follower has asked for a scene change, the others are left for that change to cancel.
void Input::liftTouch(Director& director, Vec2 point) {
    finger_ = point;
    while (!followers_.empty() && !director.isChangingScene()) {
        Node* node = followers_.front();
        // Removed before it hears of the lift, so that a capture or cancel made by its handler
        // does not reach it as well.
        followers_.erase(followers_.begin());
        node->onTouch(TouchPhase::Ended, point);
    }
}

void Input::endTouch() {
    for (Node* node : std::exchange(followers_, {})) node->onTouch(TouchPhase::Cancelled, finger_);
}

void Input::captureTouch(Node& keeper) {
    // Taken out first, so that the keeper is not cancelled with the rest. It need not have been a
    // follower before.
    std::erase(followers_, &keeper);
    endTouch();
    followers_ = {&keeper};
}

}  // namespace zembrolia

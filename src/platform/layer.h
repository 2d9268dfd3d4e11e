#pragma once

#include "platform/node.h"

namespace zembrolia {

/// A screen-sized node. Its position is its bottom-left corner; the anchor is only its pivot.
class Layer : public Node {
public:
    Layer();

    Transform toParent() const override;
    Claim claimTouch(Vec2) const override { return claim_; }
    void onTouch(TouchPhase phase, Vec2 point) override;

protected:
    /// From now on the three handlers below get every touch that nothing in front swallows.
    void listenToTouches(Claim claim) { claim_ = claim; }

    // Points are in the layer's own space. A touch that is cut short ends like any other.
    virtual void touchBegan(Vec2) {}
    virtual void touchMoved(Vec2) {}
    virtual void touchEnded(Vec2) {}

private:
    Claim claim_ = Claim::None;
};

/// The root of a tree, and what the director stacks.
class Scene : public Layer {};

using ScenePtr = std::unique_ptr<Scene>;

/// A new scene whose only child is a new `T`.
template <std::derived_from<Layer> T>
ScenePtr sceneOf() {
    auto scene = std::make_unique<Scene>();
    scene->attach(std::make_unique<T>());
    return scene;
}

}  // namespace zembrolia

/*
 * Keeps a tree of nodes in drawing order and works out where each stands on the screen. The
 * factory methods pass through add() and arrange() to adopt(), where the child is linked to its
 * parent. adopt() and setZ() only mark the order stale, and children() sorts when it is next read.
 * Clocks are looked up towards the root, and transforms are built afresh from the fields at each
 * call.
 */
#include "platform/node.h"

#include <cmath>
#include <numbers>

#include "platform/button.h"
#include "platform/director.h"
#include "platform/particles.h"

namespace zembrolia {
namespace {

double radians(double degrees) {
    return degrees * std::numbers::pi / 180;
}

}  // namespace

Sprite* Node::sprite(const std::string& image, const Placement& placement) {
    return add<Sprite>(placement, image);
}

Button* Node::button(const std::string& image, const Placement& placement) {
    return add<Button>(placement, image);
}

ProgressBar* Node::progressBar(const std::string& image, const Placement& placement) {
    return add<ProgressBar>(placement, image);
}

Particles* Node::particles(const std::string& file, const Placement& placement) {
    return add<Particles>(placement, file);
}

Label* Node::label(const std::string& words, const TextStyle& style, const Placement& placement) {
    return add<Label>(placement, words, style);
}

Layer* Node::layer(const Placement& placement) {
    return add<Layer>(placement);
}

void Node::arrange(const Placement& placement) {
    // A zero `at` counts as left out, so bringing a node that placed itself elsewhere to the
    // origin takes a setPosition() call.
    if (placement.at != Vec2{}) position_ = placement.at;
    z_ = placement.z;
    scale_ = placement.scale;
    anchor_ = placement.anchor;
    setRotation(placement.rotation);
    setOpacity(placement.opacity);
    globalZ_ = placement.globalZ;
    visible_ = !placement.hidden;
}

Node* Node::adopt(std::unique_ptr<Node> child) {
    child->parent_ = this;
    child->arrival_ = children_.size();
    // A child that asked for its timeline before it had a parent, as Particles does in its
    // constructor, brings one of its own. It is merged into the root's here, and the child keeps
    // none.
    if (const auto earlier = std::move(child->timeline_)) timeline().adopt(*earlier);
    childrenInOrder_ = false;
    return children_.emplace_back(std::move(child)).get();
}

const std::vector<std::unique_ptr<Node>>& Node::children() const {
    if (!childrenInOrder_) {
        std::ranges::sort(children_, {}, [](const auto& child) { return std::pair(child->z_, child->arrival_); });
        childrenInOrder_ = true;
    }
    return children_;
}

void Node::setZ(int z) {
    z_ = z;
    if (parent_) parent_->childrenInOrder_ = false;
}

Timeline& Node::timeline() {
    if (parent_) return parent_->timeline();
    if (!timeline_) timeline_ = std::make_unique<Timeline>();
    return *timeline_;
}

Transform Node::toParent() const {
    Transform transform{{scale_.x, 0}, {0, scale_.y}, {}};
    if (angles_ != Vec2{} || tilt_ != 0) {
        const double level = radians(angles_.y);
        const double upright = radians(angles_.x);
        // Positive angles turn clockwise: at 90 the x axis points down and the y axis right. Tilt
        // only shortens the y axis, to half at 60 degrees.
        transform.xAxis = Vec2{std::cos(level), -std::sin(level)} * scale_.x;
        transform.yAxis = Vec2{std::sin(upright), std::cos(upright)} * (scale_.y * std::cos(radians(tilt_)));
    }
    // Puts the anchor on position_: a 100 by 50 node centred on (200, 100), unscaled and unturned,
    // has its corner at (150, 75).
    transform.origin = position_ - transform.turn({anchor_.x * size_.width, anchor_.y * size_.height});
    return transform;
}

Rect Node::box() const {
    return hull(toParent().apply(bounds()));
}

bool Node::showsAt(Vec2 point) const {
    for (const Node* node = this; node; node = node->parent_) {
        if (!node->visible_) return false;
        if (node != this && !node->clipsChildren()) continue;
        const Transform transform = node->toScreen();
        if (transform.determinant() == 0 || !node->bounds().contains(transform.undo(point))) return false;
    }
    return true;
}

Layer::Layer() {
    setSize(director().screenSize());
}

Transform Layer::toParent() const {
    Transform transform = Node::toParent();
    // Adds the anchor's plain offset back, so an unscaled, unturned layer has its corner on its
    // position whatever its anchor.
    transform.origin = transform.origin + Vec2{anchor().x * size().width, anchor().y * size().height};
    return transform;
}

void Layer::onTouch(TouchPhase phase, Vec2 point) {
    const Transform transform = toScreen();
    // A layer squashed flat has no inverse; it gets the screen point as it is, so its handlers
    // still hear of every phase.
    const Vec2 local = transform.determinant() == 0 ? point : transform.undo(point);
    switch (phase) {
        case TouchPhase::Began: return touchBegan(local);
        case TouchPhase::Moved: return touchMoved(local);
        case TouchPhase::Ended:
        case TouchPhase::Cancelled: return touchEnded(local);
    }
}

}  // namespace zembrolia

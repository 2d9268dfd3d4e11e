#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/action.h"
#include "platform/picture.h"
#include "platform/timeline.h"

namespace zembrolia {

class Button;
class Canvas;
class Label;
class Layer;
class Particles;
class ProgressBar;
class Sprite;

/// How a new node stands in its parent.
struct Placement {
    Vec2 at;  ///< Left out, the node stays where it made itself: the origin, or the place a particle file gives.
    int z = 0;
    Scale scale;
    Vec2 anchor{0.5, 0.5};
    double rotation = 0;
    int opacity = 255;
    double globalZ = 0;
    bool hidden = false;
};

enum class TouchPhase { Began, Moved, Ended, Cancelled };

/// A node's answer to a new touch.
enum class Claim {
    None,
    Shared,     ///< It follows the touch, and nodes behind it are asked too.
    Swallowed,  ///< It follows the touch, and nothing behind it hears of it.
};

/// A place in the scene tree. A parent owns its children, and they live as long as it does.
class Node {
public:
    Node() = default;
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    virtual ~Node() = default;

    // Children. Each of these makes one, adds it in front of its equals and returns it.
    template <std::derived_from<Node> T, class... Arguments>
    T* add(const Placement& placement = {}, Arguments&&... arguments) {
        return add(std::make_unique<T>(std::forward<Arguments>(arguments)...), placement);
    }
    template <std::derived_from<Node> T>
    T* add(std::unique_ptr<T> child, const Placement& placement) {
        child->arrange(placement);
        return attach(std::move(child));
    }
    /// Adds a child just as it is.
    template <std::derived_from<Node> T>
    T* attach(std::unique_ptr<T> child) {
        return static_cast<T*>(adopt(std::move(child)));
    }
    Sprite* sprite(const std::string& image, const Placement& placement = {});
    Button* button(const std::string& image, const Placement& placement = {});
    ProgressBar* progressBar(const std::string& image, const Placement& placement = {});
    Particles* particles(const std::string& file, const Placement& placement = {});
    Label* label(const std::string& words, const TextStyle& style, const Placement& placement = {});
    Layer* layer(const Placement& placement = {});

    Node* parent() const { return parent_; }
    /// Back to front: by z, then in the order of adding.
    const std::vector<std::unique_ptr<Node>>& children() const;

    /// Where the anchor lies, from the parent's bottom-left corner.
    Vec2 position() const { return position_; }
    void setPosition(Vec2 position) { position_ = position; }
    Size size() const { return size_; }
    /// In its own space: where a centred child goes.
    Vec2 middle() const { return bounds().centre(); }
    Vec2 anchor() const { return anchor_; }
    void setAnchor(Vec2 anchor) { anchor_ = anchor; }
    Scale scale() const { return scale_; }
    void setScale(Scale scale) { scale_ = scale; }
    double rotation() const { return angles_.x; }
    Vec2 angles() const { return angles_; }
    void setRotation(double angle) { setRotation(angle, angle); }
    /// Skews: `angleX` leans the node's upright edges and `angleY` its level ones.
    void setRotation(double angleX, double angleY) { angles_ = {angleX, angleY}; }
    double tilt() const { return tilt_; }
    void setTilt(double angle) { tilt_ = angle; }
    /// 0 to 255. Children keep their own.
    int opacity() const { return opacity_; }
    void setOpacity(int opacity) { opacity_ = std::clamp(opacity, 0, 255); }
    int z() const { return z_; }
    void setZ(int z);
    /// Comes before z and the tree in the drawing order. Children keep their own.
    double globalZ() const { return globalZ_; }
    void setGlobalZ(double z) { globalZ_ = z; }
    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

    /// The node's own flag, whatever its ancestors'.
    bool isVisible() const { return visible_; }
    void setVisible(bool visible) { visible_ = visible; }
    /// Visible, and all its ancestors too.
    bool isShowing() const { return visible_ && (!parent_ || parent_->isShowing()); }

    /// The upright hull in the parent's space, without children. Hidden nodes have one too.
    Rect box() const;
    bool contains(Vec2 point) const { return box().contains(point); }
    bool intersects(const Rect& area) const { return box().intersects(area); }
    bool intersects(const Node* other) const { return box().intersects(other->box()); }
    virtual Transform toParent() const;
    Transform toScreen() const { return parent_ ? parent_->toScreen() * toParent() : toParent(); }

    /// Runs the steps one after another, beside whatever the node already runs.
    void run(const Action& action) { timeline().start(*this, actions_, action); }
    void run(const Action& first, const Action& second, ActionLike auto... more) {
        run(sequence(first, second, std::move(more)...));
    }
    void after(double seconds, const Action& action) { run(wait(seconds), action); }
    void stopActions() { actions_.stop(); }
    bool isRunningActions() const { return actions_.running > 0; }
    /// The clock of the tree that this node is in.
    Timeline& timeline();

    // What kinds of node override. Points are on the screen.
    virtual void paint(const Canvas&) const {}
    virtual bool clipsChildren() const { return false; }
    virtual bool tick(double /*seconds*/) { return false; }
    virtual Claim claimTouch(Vec2) const { return Claim::None; }
    virtual void onTouch(TouchPhase, Vec2) {}
    virtual void onWheel(double /*notches*/) {}
    virtual void onBackKey() {}

protected:
    void setSize(Size size) { size_ = size; }
    Rect bounds() const { return {0, 0, size_.width, size_.height}; }
    /// White, at the node's opacity.
    Color tint() const { return {.a = static_cast<std::uint8_t>(opacity_)}; }
    /// Whether a point of the screen lies on the node, with no ancestor hiding or clipping it.
    bool showsAt(Vec2 point) const;

private:
    void arrange(const Placement& placement);
    Node* adopt(std::unique_ptr<Node> child);

    Node* parent_ = nullptr;
    mutable std::vector<std::unique_ptr<Node>> children_;
    mutable bool childrenInOrder_ = true;
    std::size_t arrival_ = 0;
    std::unique_ptr<Timeline> timeline_;  ///< Only a root has one.
    Lane actions_;

    Vec2 position_;
    Size size_;
    Vec2 anchor_{0.5, 0.5};
    Scale scale_;
    Vec2 angles_;
    double tilt_ = 0;
    double globalZ_ = 0;
    int opacity_ = 255;
    int z_ = 0;
    int tag_ = 0;
    bool visible_ = true;
};

}  // namespace zembrolia

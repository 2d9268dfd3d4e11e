#pragma once

#include <functional>

#include "platform/node.h"

namespace zembrolia {

/// A window onto a taller `content` node, which a finger drags and flings up and down and which
/// springs back from beyond its ends. It opens with the top in view.
class ScrollView : public Node {
public:
    /// The content is never smaller than the view.
    ScrollView(Size view, Size content);

    Node& content() { return *content_; }
    /// Called whenever the content moves.
    void setScrollHandler(std::function<void()> handler) { onScroll_ = std::move(handler); }
    /// 0 with the top in view, 100 with the bottom; beyond these while it is pulled too far.
    double scrolledPercent() const;
    void jumpToBottom();
    /// At an even speed. A touch takes over.
    void scrollToTop(double seconds);

    bool clipsChildren() const override { return true; }
    bool tick(double seconds) override;
    Claim claimTouch(Vec2 point) const override { return showsAt(point) ? Claim::Swallowed : Claim::None; }
    void onTouch(TouchPhase phase, Vec2 point) override;
    void onWheel(double notches) override;

private:
    enum class Motion { Coasting, Held, Dragged, ToTop };

    double range() const { return content_->size().height - size().height; }
    double overshoot() const { return offset_ - std::clamp(offset_, 0.0, range()); }
    void setOffset(double offset);
    void drag(double fingerY);
    void coast(double seconds);

    Node* content_;
    std::function<void()> onScroll_;
    Motion motion_ = Motion::Coasting;
    double offset_ = 0;  ///< How much of the content lies above the view.
    double lastOffset_ = 0;
    double speed_ = 0;
    double fingerY_ = 0;
};

}  // namespace zembrolia

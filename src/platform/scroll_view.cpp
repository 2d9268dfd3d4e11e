/*
 * Turns drags, flings and wheel steps into one offset, which is 0 at the top and range() at the
 * bottom. Touches switch motion_ between Held, Dragged and Coasting, and tick() accordingly
 * measures the finger's speed, coasts or runs to the top. setOffset() moves the content and then
 * calls the handler.
 */
#include "platform/scroll_view.h"

#include <cmath>

#include "platform/engine.h"

namespace zembrolia {
namespace {

/// Small fingers wobble: a tap may wander this far before it becomes a scroll.
constexpr double kDragThreshold = 18;
constexpr double kPullBeyondEnd = 0.4;
constexpr double kWheelStep = 90;
constexpr double kRestingSpeed = 8;
// Rates of decay, per second.
constexpr double kFriction = 3.5;
constexpr double kFrictionBeyondEnd = 30;
constexpr double kSpring = 10;

class Content : public Node {
public:
    explicit Content(Size size) { setSize(size); }
};

}  // namespace

ScrollView::ScrollView(Size view, Size content)
    : content_(add<Content>({.anchor = {0, 0}},
                            Size{std::max(view.width, content.width), std::max(view.height, content.height)})) {
    // Must precede the placing, because range() needs the view's size. With a view 400 high and
    // content of 1000, the content starts at -600, its top edge level with the view's.
    setSize(view);
    content_->setPosition({0, -range()});
    timeline().addTicker(*this);
}

double ScrollView::scrolledPercent() const {
    return range() > 0 ? 100 * offset_ / range() : 0;
}

void ScrollView::jumpToBottom() {
    setOffset(range());
}

void ScrollView::scrollToTop(double seconds) {
    if (motion_ == Motion::Held || motion_ == Motion::Dragged) return;
    motion_ = Motion::ToTop;
    // From an offset of 300, 2 seconds give -150 a second. The lower limit keeps a time of zero
    // from dividing by zero.
    speed_ = -offset_ / std::max(seconds, 0.001);
}

void ScrollView::setOffset(double offset) {
    if (offset == offset_) return;
    offset_ = offset;
    content_->setPosition({0, offset_ - range()});
    if (onScroll_) onScroll_();
}

bool ScrollView::tick(double seconds) {
    if (seconds == 0) return true;
    switch (motion_) {
        case Motion::Held: break;
        // Averaging with the previous speed evens out jumpy frames. A finger that rests before it
        // lifts halves the speed each frame, so the fling dies away.
        case Motion::Dragged: speed_ = (speed_ + (offset_ - lastOffset_) / seconds) / 2; break;
        case Motion::Coasting: coast(seconds); break;
        case Motion::ToTop:
            setOffset(std::max(offset_ + speed_ * seconds, 0.0));
            if (offset_ == 0) {
                motion_ = Motion::Coasting;
                speed_ = 0;
            }
            break;
    }
    lastOffset_ = offset_;
    return true;
}

void ScrollView::coast(double seconds) {
    const double beyond = overshoot();
    speed_ *= std::exp(-(beyond == 0 ? kFriction : kFrictionBeyondEnd) * seconds);
    if (std::abs(speed_) < kRestingSpeed) speed_ = 0;
    // The overshoot shrinks exponentially, so 50 beyond the end becomes about 18 after 0.1 s.
    // Below half a point it drops to 0, or it would never quite arrive.
    const double stillBeyond = std::abs(beyond) < 0.5 ? 0 : beyond * std::exp(-kSpring * seconds);
    setOffset(std::clamp(offset_, 0.0, range()) + stillBeyond + speed_ * seconds);
}

void ScrollView::onTouch(TouchPhase phase, Vec2 point) {
    const double fingerY = toScreen().undo(point).y;
    if (phase == TouchPhase::Began) {
        motion_ = Motion::Held;
        speed_ = 0;
        fingerY_ = fingerY;
    } else if (phase == TouchPhase::Moved) {
        drag(fingerY);
    } else {
        motion_ = Motion::Coasting;
    }
}

void ScrollView::drag(double fingerY) {
    if (motion_ == Motion::Held) {
        // Until the threshold is passed fingerY_ stays where the touch began, so the first dragged
        // step covers the whole way and the content catches up with the finger.
        if (std::abs(fingerY - fingerY_) < kDragThreshold) return;
        motion_ = Motion::Dragged;
        engine().input.captureTouch(*this);
    }
    setOffset(offset_ + (fingerY - fingerY_) * (overshoot() == 0 ? 1 : kPullBeyondEnd));
    fingerY_ = fingerY;
}

void ScrollView::onWheel(double notches) {
    if (motion_ == Motion::Held || motion_ == Motion::Dragged) return;
    motion_ = Motion::Coasting;
    speed_ = 0;
    // Unlike a drag, the wheel can't pull beyond an end: from an offset of 50, one notch up gives
    // -40, which becomes 0.
    setOffset(std::clamp(offset_ - notches * kWheelStep, 0.0, range()));
}

}  // namespace zembrolia

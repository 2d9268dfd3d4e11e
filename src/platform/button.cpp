/*
 * Settles a button's claim on a touch, passes the phases to its handler and paints it larger while
 * pressed.
 */
#include "platform/button.h"

#include "platform/draw_list.h"
#include "platform/scroll_view.h"

namespace zembrolia {
namespace {

bool liesInScrollView(const Node& node) {
    const Node* parent = node.parent();
    return parent && (dynamic_cast<const ScrollView*>(parent) || liesInScrollView(*parent));
}

}  // namespace

Claim Button::claimTouch(Vec2 point) const {
    if (!showsAt(point)) return Claim::None;
    // Inside a scroll view, at whatever depth, even a swallowing button only shares the touch, so
    // nodes further back are still offered it.
    return swallows_ && !liesInScrollView(*this) ? Claim::Swallowed : Claim::Shared;
}

void Button::onTouch(TouchPhase phase, Vec2 point) {
    const bool isOn = showsAt(point);
    pressed_ = isOn && (phase == TouchPhase::Began || phase == TouchPhase::Moved);
    if (handler_) handler_(*this, phase == TouchPhase::Ended && !isOn ? TouchPhase::Cancelled : phase);
}

void Button::paint(const Canvas& canvas) const {
    const double zoom = pressed_ ? pressZoom_ : 0;
    const auto [width, height] = size();
    // The growth is split between both sides: at 0.05 a width of 100 is painted from -2.5 to
    // 102.5.
    canvas.paint(picture(), {-width * zoom / 2, -height * zoom / 2, width * (1 + zoom), height * (1 + zoom)}, tint());
}

}  // namespace zembrolia

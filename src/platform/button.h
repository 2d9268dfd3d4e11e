#pragma once

#include <functional>

#include "platform/sprite.h"

namespace zembrolia {

/// An image that reports the phases of a touch that begins on it. A touch that is lifted beside
/// the button, or that turns into a scroll, is reported as cancelled.
class Button : public Sprite {
public:
    using Handler = std::function<void(Button&, TouchPhase)>;
    using Sprite::Sprite;

    void setHandler(Handler handler) { handler_ = std::move(handler); }
    void setSwallowsTouches(bool swallows) { swallows_ = swallows; }
    /// How much the image grows under the finger; its box stays as it is.
    void setPressZoom(double zoom) { pressZoom_ = zoom; }

    Claim claimTouch(Vec2 point) const override;
    void onTouch(TouchPhase phase, Vec2 point) override;
    void paint(const Canvas& canvas) const override;

private:
    Handler handler_;
    bool swallows_ = true;
    bool pressed_ = false;
    double pressZoom_ = 0.05;
};

}  // namespace zembrolia

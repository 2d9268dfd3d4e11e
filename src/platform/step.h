#pragma once

// What an action is made of. Only the action builders and the timeline need this.

#include <optional>

#include "platform/action.h"

namespace zembrolia {

enum class Property { Position, Scale, Rotation, Tilt, Opacity, Fill };

/// A property changing over time. Properties of one number use only `x`.
struct Tween {
    enum class Kind {
        To,   ///< Steers towards `value`.
        By,   ///< Adds `value` on top of whatever else happens.
        Arc,  ///< Lifts by `value.y` and comes down again, `value.x` times.
    };

    Property property;
    Kind kind;
    Vec2 value;
    Ticks duration;
    std::optional<std::array<Vec2, 2>> controls;  ///< Bends a move into a Bezier curve.
    std::function<double(double)> easing;         ///< From the share of time to the share of the way.
};

struct Loop {
    Action body;
    std::uint64_t times;

    /// A body that takes no time runs once a frame.
    Ticks period() const { return body.duration() > Ticks{} ? body.duration() : kFrame; }
};

using Instant = std::function<void(Node&)>;

struct Step {
    Ticks start;
    std::variant<Instant, Tween, Loop> what;
};

}  // namespace zembrolia

#pragma once

// Actions are plain values: scores of timed steps that any node can run, any number of times.
// Times are in seconds, angles in degrees, positive clockwise.

#include <chrono>
#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "platform/geometry.h"

namespace zembrolia {

class Node;
struct Step;

/// Time is counted in whole ticks, so that what is due together really is. Both a frame and a
/// millisecond are whole numbers of them.
using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 600'000>>;
inline constexpr Ticks kFrame{10'000};
inline constexpr Ticks kNever = Ticks::max() / 4;
Ticks toTicks(double seconds);

class Action {
public:
    Action();
    Action(std::vector<Step> steps, Ticks duration);
    /// Any closure is an action that takes no time.
    template <std::invocable Callback>
    Action(Callback callback) : Action(calling(std::move(callback))) {}

    const std::vector<Step>& steps() const { return *steps_; }
    Ticks duration() const { return duration_; }

private:
    static Action calling(std::function<void()> callback);

    std::shared_ptr<const std::vector<Step>> steps_;
    Ticks duration_{};
};

struct Arc {
    double height = 0;
    int jumps = 1;
};

Action moveTo(double seconds, Vec2 target);
Action moveBy(double seconds, Vec2 offset);
Action jumpTo(double seconds, Vec2 target, Arc arc);
Action jumpBy(double seconds, Vec2 offset, Arc arc);
Action bezierTo(double seconds, Vec2 firstControl, Vec2 secondControl, Vec2 target);
Action scaleTo(double seconds, Scale target);
/// Goes the short way round, unless the target is a full turn or more.
Action rotateTo(double seconds, double angle);
/// Turns the two axes separately, which skews the node (see `Node::setRotation`).
Action rotateTo(double seconds, double angleX, double angleY);
Action rotateBy(double seconds, double angle);
/// Leans the node about the screen's horizontal axis.
Action tiltTo(double seconds, double angle);
Action fadeTo(double seconds, int opacity);
/// For progress bars.
Action fillTo(double seconds, float percent);

Action wait(double seconds);
Action show();
Action hide();
Action place(Vec2 position);
/// For sprites.
Action becomes(std::string image);
/// For sprites: shows each image for `secondsEach` and keeps the last.
Action animate(const std::vector<std::string>& images, double secondsEach);
/// Plays an effect once.
Action sound(std::string file);
/// Does something to the node that runs it.
Action onNode(std::function<void(Node&)> change);

Action sequence(const std::vector<Action>& actions);
Action together(const std::vector<Action>& actions);
Action repeat(std::uint32_t times, const Action& action);
Action forever(const Action& action);

template <class T>
concept ActionLike = std::convertible_to<T, Action>;

Action sequence(ActionLike auto... actions) {
    return sequence(std::vector<Action>{std::move(actions)...});
}
Action together(ActionLike auto... actions) {
    return together(std::vector<Action>{std::move(actions)...});
}
Action repeat(std::uint32_t times, const Action& first, const Action& second, ActionLike auto... more) {
    return repeat(times, sequence(first, second, std::move(more)...));
}
Action forever(const Action& first, const Action& second, ActionLike auto... more) {
    return forever(sequence(first, second, std::move(more)...));
}

// Easings bend the time of whatever they wrap, a whole sequence included, and overshoot.
Action backIn(const Action& action);
Action backOut(const Action& action);
Action backInOut(const Action& action);
Action elasticIn(const Action& action, double period = 0.3);
Action elasticOut(const Action& action, double period = 0.3);
Action elasticInOut(const Action& action, double period = 0.3);

/// `numbered("cut_{}.png", 3)` is "cut_3.png".
std::string numbered(std::string_view pattern, int number);
/// The names from `first` to `last`, counting up or down.
std::vector<std::string> numbered(std::string_view pattern, int first, int last);

}  // namespace zembrolia

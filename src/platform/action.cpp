/*
 * Builds actions, which are lists of steps with start times plus a total duration. The small
 * makers give one tween, one change to the node or a bare wait; `sequence`, `together`, `repeat`
 * and `forever` then combine finished actions into new ones by shifting, merging or wrapping their
 * steps. Nothing moves here: a step takes effect when a node runs the action. Durations are whole
 * ticks, with `kNever` standing for an action that does not end.
 */
#include "platform/action.h"

#include <fmt/format.h>

#include <cmath>
#include <limits>

#include "platform/engine.h"
#include "platform/services.h"
#include "platform/sprite.h"
#include "platform/step.h"

namespace zembrolia {
namespace {

// The step starts at zero, and its tween lasts exactly as long as the action. Properties with a
// single number use the first half of `value` and leave the second at 0.
Action tween(double seconds, Property property, Tween::Kind kind, Vec2 value,
             std::optional<std::array<Vec2, 2>> controls = {}) {
    const Ticks duration = toTicks(seconds);
    return {{Step{{}, Tween{property, kind, value, duration, controls, {}}}}, duration};
}

Action towards(double seconds, Property property, Vec2 value) {
    return tween(seconds, property, Tween::Kind::To, value);
}

// The arc travels in a `Vec2`, the number of jumps first: a height of 150 with 2 jumps becomes {2,
// 150}.
Action lift(double seconds, Arc arc) {
    return tween(seconds, Property::Position, Tween::Kind::Arc, {arc.jumps, arc.height});
}

}  // namespace

// Rounds to the nearest tick, so a sixtieth of a second gives 10,000 ticks, exactly `kFrame`, in
// spite of the inexact double. Negative times count as zero.
Ticks toTicks(double seconds) {
    return std::chrono::round<Ticks>(std::chrono::duration<double>(std::max(seconds, 0.0)));
}

// The empty action: no steps and no time.
Action::Action() : Action({}, Ticks{}) {}

// The steps are shared and constant, so copying an action does not copy them, and no copy can
// change another.
Action::Action(std::vector<Step> steps, Ticks duration)
    : steps_(std::make_shared<const std::vector<Step>>(std::move(steps))), duration_(duration) {}

Action Action::calling(std::function<void()> callback) {
    return onNode([callback = std::move(callback)](Node&) { callback(); });
}

Action moveTo(double seconds, Vec2 target) {
    return towards(seconds, Property::Position, target);
}

Action moveBy(double seconds, Vec2 offset) {
    return tween(seconds, Property::Position, Tween::Kind::By, offset);
}

// Two position tweens run side by side, one for the arc and one for the way to the target.
Action jumpTo(double seconds, Vec2 target, Arc arc) {
    return together(lift(seconds, arc), moveTo(seconds, target));
}

Action jumpBy(double seconds, Vec2 offset, Arc arc) {
    return together(lift(seconds, arc), moveBy(seconds, offset));
}

Action bezierTo(double seconds, Vec2 firstControl, Vec2 secondControl, Vec2 target) {
    return tween(seconds, Property::Position, Tween::Kind::To, target, {{firstControl, secondControl}});
}

Action scaleTo(double seconds, Scale target) {
    return towards(seconds, Property::Scale, {target.x, target.y});
}

Action rotateTo(double seconds, double angle) {
    return rotateTo(seconds, angle, angle);
}

Action rotateTo(double seconds, double angleX, double angleY) {
    return towards(seconds, Property::Rotation, {angleX, angleY});
}

Action rotateBy(double seconds, double angle) {
    return tween(seconds, Property::Rotation, Tween::Kind::By, {angle, angle});
}

Action tiltTo(double seconds, double angle) {
    return towards(seconds, Property::Tilt, {angle, 0});
}

Action fadeTo(double seconds, int opacity) {
    return towards(seconds, Property::Opacity, {opacity, 0});
}

Action fillTo(double seconds, float percent) {
    return towards(seconds, Property::Fill, {percent, 0});
}

// It has a length but no steps, so in a sequence it does nothing but push back what follows.
Action wait(double seconds) {
    return {{}, toTicks(seconds)};
}

Action onNode(std::function<void(Node&)> change) {
    return {{Step{{}, std::move(change)}}, Ticks{}};
}

Action show() {
    return onNode([](Node& node) { node.setVisible(true); });
}

Action hide() {
    return onNode([](Node& node) { node.setVisible(false); });
}

Action place(Vec2 position) {
    return onNode([position](Node& node) { node.setPosition(position); });
}

Action becomes(std::string image) {
    // Asked for now, the image can be made ready before it is shown.
    engine().assets.image(image);
    // The cast is to a reference, so running this on a node that is not a sprite throws
    // `std::bad_cast`.
    return onNode([image = std::move(image)](Node& node) { dynamic_cast<Sprite&>(node).setImage(image); });
}

// The last image gets its wait too: three images at 0.1 seconds last 0.3 seconds, or 180,000
// ticks.
Action animate(const std::vector<std::string>& images, double secondsEach) {
    std::vector<Action> frames;
    for (const std::string& image : images) frames.push_back(sequence(becomes(image), wait(secondsEach)));
    return sequence(frames);
}

Action sound(std::string file) {
    return [file = std::move(file)] { audio::play(file); };
}

// Shifts each action's steps by the length of those before it. A move of 0.5 seconds, a wait of
// 0.5 and `hide()` give steps at 0 and 600,000 ticks.
Action sequence(const std::vector<Action>& actions) {
    std::vector<Step> steps;
    Ticks duration{};
    for (const Action& action : actions) {
        // What follows an endless action would not be reached, so it is dropped.
        if (duration == kNever) break;
        for (const Step& step : action.steps()) steps.push_back({duration + step.start, step.what});
        // `kNever` is a quarter of the largest tick count, so adding two durations up to that size
        // cannot overflow before the cap applies.
        duration = std::min(duration + action.duration(), kNever);
    }
    return {std::move(steps), duration};
}

Action together(const std::vector<Action>& actions) {
    std::vector<Step> steps;
    Ticks duration{};
    for (const Action& action : actions) {
        steps.insert(steps.end(), action.steps().begin(), action.steps().end());
        duration = std::max(duration, action.duration());
    }
    // Puts the merged steps in order of time. The sort is stable, so steps that start together
    // keep the order of the arguments.
    std::ranges::stable_sort(steps, {}, &Step::start);
    return {std::move(steps), duration};
}

Action repeat(std::uint32_t times, const Action& action) {
    // Also keeps the division below from dividing by zero.
    if (times == 0) return {};
    const Loop loop{action, times};
    // Dividing first tests whether the product would pass `kNever` without computing it. A period
    // of 300,000 ticks run 4 times gives 1,200,000, or two seconds.
    return {{Step{{}, loop}}, loop.period() < kNever / times ? loop.period() * times : kNever};
}

Action forever(const Action& action) {
    return {{Step{{}, Loop{action, std::numeric_limits<std::uint64_t>::max()}}}, kNever};
}

// The pattern is known only at run time, so a malformed one throws `fmt::format_error` here.
std::string numbered(std::string_view pattern, int number) {
    return fmt::format(fmt::runtime(pattern), number);
}

std::vector<std::string> numbered(std::string_view pattern, int first, int last) {
    std::vector<std::string> names;
    const int direction = first <= last ? 1 : -1;
    // Stops one step beyond `last`, so both ends are included: 3 to 1 gives 3, 2, 1, and equal
    // ends give one name.
    for (int number = first; number != last + direction; number += direction) {
        names.push_back(numbered(pattern, number));
    }
    return names;
}

}  // namespace zembrolia

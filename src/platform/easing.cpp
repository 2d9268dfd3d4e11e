/*
 * Bends the time of an action instead of its values. The public functions build a curve from an
 * ease-in shape, mirrored or split where needed, and hand it to `ease`. That copies the steps,
 * shifts their starts to where the curve reaches them and wraps the easing of tweens that take
 * time. The whole duration stays the same.
 */
#include <cmath>
#include <numbers>

#include "platform/step.h"

namespace zembrolia {
namespace {

/// Runs from (0, 0) to (1, 1).
using Curve = std::function<double(double)>;

Curve backCurve(double pull) {
    return [pull](double t) { return t * t * ((pull + 1) * t - pull); };
}

Curve elasticCurve(double period) {
    return [period](double t) {
        // At 0 the formula alone could leave as much as 2^-10, so the start is pinned to 0.
        return t <= 0 ? 0 : std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * std::numbers::pi / period);
    };
}

Curve atTheEnd(const Curve& in) {
    return [in](double t) { return 1 - in(1 - t); };
}

Curve atBothEnds(const Curve& in) {
    return [in](double t) { return t < 0.5 ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2; };
}

/// When the bent clock first shows `time`. The two ends stay where they are.
Ticks whenReached(const Curve& curve, Ticks time, Ticks whole) {
    if (time == Ticks{} || time == whole) return time;
    constexpr int kSamples = 500;
    // The first sample to reach the time wins, since an overshooting curve can pass it more than
    // once. Under `backIn`, a step at half the action lands on sample 437, which is 0.874 of the
    // whole.
    int sample = 0;
    while (sample < kSamples && curve(double(sample) / kSamples) * whole.count() < time.count()) ++sample;
    return whole * sample / kSamples;
}

/// Moves each step to the moment at which the bent clock reaches it, and gives each tween its
/// stretch of the curve.
Action ease(const Action& action, const Curve& curve) {
    const Ticks whole = action.duration();
    // An action without an end has no whole to measure the curve against.
    if (whole == kNever) return action;
    std::vector<Step> steps = action.steps();
    for (Step& step : steps) {
        const Ticks plainStart = step.start;
        step.start = whenReached(curve, plainStart, whole);
        auto* tween = std::get_if<Tween>(&step.what);
        // Instant steps are only moved. A tween of no length would also make the share below
        // divide by zero.
        if (!tween || tween->duration == Ticks{}) continue;
        const Ticks plainLength = tween->duration;
        tween->duration = whenReached(curve, plainStart + plainLength, whole) - step.start;
        tween->easing = [=, inner = tween->easing, start = step.start, length = tween->duration](double t) {
            const double bent = curve((start.count() + t * length.count()) / whole.count()) * whole.count();
            // Turns the bent time of the whole action back into this tween's own progress. For a
            // tween that filled the second half, a curve value of 0.75 gives (0.75 - 0.5) / 0.5 =
            // 0.5. Overshoot takes the share outside 0 to 1.
            const double share = (bent - plainStart.count()) / plainLength.count();
            return inner ? inner(share) : share;
        };
    }
    return {std::move(steps), whole};
}

/// Overshoots by a tenth of the way.
constexpr double kPull = 1.70158;

}  // namespace

Action backIn(const Action& action) {
    return ease(action, backCurve(kPull));
}

Action backOut(const Action& action) {
    return ease(action, atTheEnd(backCurve(kPull)));
}

Action backInOut(const Action& action) {
    // Each half is drawn at half height, which would shrink the overshoot to 0.05. The stronger
    // pull dips to about -0.2, so half of it is a tenth again.
    return ease(action, atBothEnds(backCurve(1.525 * kPull)));
}

Action elasticIn(const Action& action, double period) {
    return ease(action, elasticCurve(period));
}

Action elasticOut(const Action& action, double period) {
    return ease(action, atTheEnd(elasticCurve(period)));
}

Action elasticInOut(const Action& action, double period) {
    return ease(action, atBothEnds(elasticCurve(period)));
}

}  // namespace zembrolia

#pragma once

#include <chrono>

namespace zembrolia::sdl {

/// Deals out game steps at an even rate, however often it is asked.
class FrameClock {
public:
    using Time = std::chrono::steady_clock::time_point;

    /// After a longer stall the game slows down, and does not leap ahead.
    static constexpr int kMostStepsAtOnce = 6;

    explicit FrameClock(Time start) : nextStep_(start) {}

    Time nextStep() const { return nextStep_; }

    int takeSteps(Time now, double intervalSeconds) {
        if (now < nextStep_) return 0;
        const auto interval = std::chrono::round<Time::duration>(std::chrono::duration<double>(intervalSeconds));
        const auto due = 1 + (now - nextStep_) / interval;
        nextStep_ += due * interval;
        return due < kMostStepsAtOnce ? static_cast<int>(due) : kMostStepsAtOnce;
    }

private:
    Time nextStep_;
};

}  // namespace zembrolia::sdl

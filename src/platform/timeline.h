#pragma once

#include <memory>
#include <vector>

#include "platform/action.h"

namespace zembrolia {

class Tweens;

/// The actions that can be stopped together: those of one node, or the calls of one timer.
struct Lane {
    std::uint64_t generation = 0;
    int running = 0;

    void stop() {
        ++generation;
        running = 0;
    }
};

/// A scene's clock. It keeps every running action in a queue by the time of its next step, so
/// steps happen in order however long a frame is, and an action that waits costs nothing.
class Timeline {
public:
    Timeline();
    ~Timeline();

    void start(Node& node, Lane& lane, const Action& action);
    /// Calls the node's `tick` every frame until that returns false.
    void addTicker(Node& node);
    /// Takes over what was started on a tree before it joined this one.
    void adopt(Timeline& other);

    /// Sets how far the next `advance` goes.
    void openFrame(Ticks length) { frameEnd_ = now_ + length; }
    /// How long something must wait to happen in the frame after this one.
    Ticks untilNextFrame() const { return frameEnd_ - now_ + Ticks{1}; }
    /// Runs what is due in the open frame, or as much as comes before `isInterrupted` says so.
    void advance(const std::function<bool()>& isInterrupted);

private:
    struct Run;

    void begin(Run run);
    void enqueue(std::unique_ptr<Run> run);
    std::unique_ptr<Run> dequeue();
    void takeStep(Run& run);
    static bool plan(Run& run);

    Ticks now_{};
    Ticks frameEnd_{};
    std::vector<std::unique_ptr<Run>> queue_;
    std::unique_ptr<Tweens> tweens_;
    std::vector<Node*> tickers_;
};

}  // namespace zembrolia

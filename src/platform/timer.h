#pragma once

#include <functional>

#include "platform/timeline.h"

namespace zembrolia {

/// A callback on a node's clock. It is pending at most once: setting it again restarts the wait.
/// Stopping the node's actions does not touch it. It must live as long as the node.
class Timer {
public:
    Timer(Node& owner, std::function<void()> callback) : owner_(owner), callback_(std::move(callback)) {}
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    /// A delay of 0 means the next frame.
    void once(double delay);
    void every(double interval);
    void cancel() { lane_.stop(); }

private:
    Node& owner_;
    std::function<void()> callback_;
    Lane lane_;
};

}  // namespace zembrolia

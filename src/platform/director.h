#pragma once

#include <vector>

#include "platform/devices.h"
#include "platform/layer.h"

namespace zembrolia {

/// Keeps the scene stack and the state of the screen and the frame loop.
class Director {
public:
    explicit Director(Window& window) : window_(window) {}

    // Scene changes are made at the end of the frame, in the order in which they were asked for.
    void push(ScenePtr scene) { changes_.push_back({.leaves = false, .enters = std::move(scene)}); }
    /// Also starts the first scene.
    void replace(ScenePtr scene) { changes_.push_back({.leaves = true, .enters = std::move(scene)}); }
    void pop() { changes_.push_back({.leaves = true, .enters = nullptr}); }
    /// Closes the game.
    void end() { ended_ = true; }

    Scene* runningScene() const { return stack_.empty() ? nullptr : stack_.back().get(); }
    std::size_t sceneCount() const { return stack_.size(); }
    bool isChangingScene() const { return !changes_.empty() || ended_; }
    bool hasEnded() const { return ended_; }

    Window& window() const { return window_; }
    /// In window pixels until a design size is set.
    Size screenSize() const { return designSize_ ? *designSize_ : window_.sizeInPixels(); }
    /// From now on the screen has this size and is stretched over the window.
    void setDesignSize(Size size) { designSize_ = size; }

    double frameInterval() const { return frameInterval_; }
    void setFrameInterval(double seconds) { frameInterval_ = seconds; }
    void stopFrames() { framesRun_ = false; }
    void startFrames() { framesRun_ = true; }
    bool framesRun() const { return framesRun_; }

private:
    friend class Engine;

    struct Change {
        bool leaves;
        ScenePtr enters;
    };

    void changeScenes();

    Window& window_;
    std::vector<ScenePtr> stack_;
    std::vector<std::uint64_t> stackNumbers_;  ///< Of the scenes in `stack_`.
    std::vector<Change> changes_;
    std::uint64_t changesMade_ = 0;
    std::optional<Size> designSize_;
    double frameInterval_ = 1.0 / 60;
    bool framesRun_ = true;
    bool ended_ = false;
};

/// The running engine's director.
Director& director();

}  // namespace zembrolia

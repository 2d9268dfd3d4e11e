#pragma once

#include "platform/application.h"
#include "platform/sdl/controls.h"
#include "platform/sdl/display.h"
#include "platform/sdl/frame_clock.h"
#include "platform/sdl/mixer.h"

namespace zembrolia::sdl {

/// Runs a launched game in real time. A minimised window counts as the background.
class FrameLoop {
public:
    FrameLoop(Engine& engine, Application& game, Display& display, Mixer& mixer)
        : engine_(engine), game_(game), display_(display), mixer_(mixer), controls_(engine) {}

    /// Returns when the game has ended or its window is closed.
    void run();

private:
    void playFrame();
    void sleepUntilEvent();
    void handle(const SDL_Event& event);
    void setInBackground(bool inBackground);

    Engine& engine_;
    Application& game_;
    Display& display_;
    Mixer& mixer_;
    Controls controls_;
    FrameClock clock_{std::chrono::steady_clock::now()};
    bool inBackground_ = false;
};

}  // namespace zembrolia::sdl

/*
 * Plays frames while the window is in use and, in the background, blocks until an event comes. A
 * frame sleeps until the next step is due, handles the pending events, runs the steps that the
 * clock deals out and draws once. Events switch between the two states, which also pauses or
 * resumes the sound and tells the game.
 */
#include "platform/sdl/frame_loop.h"

#include <thread>

namespace zembrolia::sdl {

using std::chrono::steady_clock;

void FrameLoop::run() {
    while (!engine_.director.hasEnded()) {
        if (inBackground_) {
            sleepUntilEvent();
        } else {
            playFrame();
        }
    }
}

void FrameLoop::playFrame() {
    std::this_thread::sleep_until(clock_.nextStep());
    for (SDL_Event event; SDL_PollEvent(&event);) handle(event);
    if (inBackground_) return;

    const double interval = engine_.director.frameInterval();
    // Steps that fell due during a delay are made up before a single drawing: 40 ms late at 60
    // steps a second gives 1 + 2 = 3.
    for (int steps = clock_.takeSteps(steady_clock::now(), interval); steps > 0; --steps) {
        engine_.step(interval);
        if (engine_.director.hasEnded()) return;
    }
    display_.show(engine_.draw());
}

void FrameLoop::sleepUntilEvent() {
    if (SDL_Event event; SDL_WaitEvent(&event)) handle(event);
}

void FrameLoop::handle(const SDL_Event& event) {
    if (!inBackground_) controls_.handle(event);
    if (event.type == SDL_QUIT) engine_.director.end();
    if (event.type == SDL_RENDER_DEVICE_RESET) display_.dropTextures();
    if (event.type != SDL_WINDOWEVENT) return;
    switch (event.window.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN: setInBackground(true); break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN: setInBackground(false); break;
    }
}

void FrameLoop::setInBackground(bool inBackground) {
    if (inBackground == inBackground_) return;
    inBackground_ = inBackground;
    mixer_.setSuspended(inBackground);
    if (inBackground) {
        controls_.cancelTouch();
        game_.enterBackground();
    } else {
        // A fresh clock keeps the time spent in the background from counting as steps that are
        // due.
        clock_ = FrameClock(steady_clock::now());
        game_.enterForeground();
    }
}

}  // namespace zembrolia::sdl

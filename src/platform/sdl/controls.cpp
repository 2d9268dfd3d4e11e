/*
 * Turns SDL's mouse, wheel, Escape and focus events into calls on the engine's input. The id of
 * the mouse stored at a press decides which later motions and releases count, until a release or a
 * cancel clears it.
 */
#include "platform/sdl/controls.h"

namespace zembrolia::sdl {

void Controls::handle(const SDL_Event& event) {
    Input& input = engine_.input;
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button != SDL_BUTTON_LEFT || pressedMouse_) break;
            pressedMouse_ = event.button.which;
            input.press(onScreen(event.button.windowID, event.button.x, event.button.y));
            break;
        case SDL_MOUSEMOTION:
            if (pressedMouse_ != event.motion.which) break;
            input.move(onScreen(event.motion.windowID, event.motion.x, event.motion.y));
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT || pressedMouse_ != event.button.which) break;
            pressedMouse_.reset();
            input.release(onScreen(event.button.windowID, event.button.x, event.button.y));
            break;
        case SDL_MOUSEWHEEL: input.wheel(event.wheel.preciseY); break;
        case SDL_KEYDOWN:
            if (event.key.keysym.sym == SDLK_ESCAPE && !event.key.repeat) input.backKey();
            break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) cancelTouch();
            break;
    }
}

void Controls::cancelTouch() {
    if (pressedMouse_) engine_.input.cancel();
    pressedMouse_.reset();
}

// The last window size found serves events whose window is unknown. It starts at 1 by 1, so there
// is a divisor even before that.
Vec2 Controls::onScreen(Uint32 windowId, int x, int y) {
    // A mouse that is let go outside the window comes without a window.
    if (SDL_Window* window = SDL_GetWindowFromID(windowId)) SDL_GetWindowSize(window, &windowSize_.x, &windowSize_.y);
    const Size screen = engine_.director.screenSize();
    // SDL's y runs down and the screen's up: in a window 512 high with a screen 768 high, y = 128
    // becomes 768 - 192 = 576.
    return {x * screen.width / windowSize_.x, screen.height - y * screen.height / windowSize_.y};
}

}  // namespace zembrolia::sdl

#pragma once

#include <SDL.h>

#include <optional>

#include "platform/engine.h"

namespace zembrolia::sdl {

/// Turns SDL's events into the engine's input. SDL reports the first finger on a touch screen as a
/// mouse of its own; whichever mouse goes down first is the one finger until it is lifted.
class Controls {
public:
    explicit Controls(Engine& engine) : engine_(engine) {}

    void handle(const SDL_Event& event);
    void cancelTouch();

private:
    Vec2 onScreen(Uint32 windowId, int x, int y);

    Engine& engine_;
    std::optional<Uint32> pressedMouse_;
    SDL_Point windowSize_{1, 1};
};

}  // namespace zembrolia::sdl

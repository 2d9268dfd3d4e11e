#pragma once

#include <SDL.h>

#include <vector>

#include "platform/picture.h"
#include "platform/sdl/owned.h"

namespace zembrolia::sdl {

using Surface = Owned<SDL_Surface, SDL_FreeSurface>;

/// Pixels in rows from the top, their colour not multiplied by their alpha.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<Color> pixels;

    static Bitmap filled(int width, int height, Color color);
    /// Empty if there is no surface.
    static Bitmap of(Surface surface);

    Color& at(int x, int y) { return pixels[y * width + x]; }
    Color at(int x, int y) const { return pixels[y * width + x]; }
    bool isOpaque() const;
    bool isOneColour() const;

    /// Lays another bitmap over this one.
    void cover(const Bitmap& other, int left, int top);
    /// Gives each clear pixel on an edge the colour of a neighbour. Smooth scaling mixes that
    /// colour in, and the usual black would put a dark fringe round every shape.
    void bleedEdges();
};

inline constexpr Color kClear{0, 0, 0, 0};

}  // namespace zembrolia::sdl

/*
 * Turns SDL surfaces into tightly packed RGBA pixels, lays bitmaps over one another and prepares
 * their edges for drawing. Colours are not multiplied by their alpha, so over() has to weigh them
 * and a clear pixel can still carry a colour. A surface that is null, has no width or can't be
 * converted gives an empty bitmap.
 */
#include "platform/sdl/bitmap.h"

namespace zembrolia::sdl {
namespace {

static_assert(sizeof(Color) == 4, "a row of colours is handed to SDL as RGBA32");

Color over(Color front, Color back) {
    if (front.a == 0) return back;
    // Shares are scaled by 255: alpha 128 over an opaque pixel gives 32640 and 32385, together
    // 65025, which is opaque again. The return above keeps the total from being 0.
    const int frontShare = front.a * 255;
    const int backShare = back.a * (255 - front.a);
    const int total = frontShare + backShare;
    const auto mix = [&](int a, int b) { return static_cast<std::uint8_t>((a * frontShare + b * backShare) / total); };
    return {mix(front.r, back.r), mix(front.g, back.g), mix(front.b, back.b), static_cast<std::uint8_t>(total / 255)};
}

}  // namespace

Bitmap Bitmap::filled(int width, int height, Color color) {
    return {width, height, std::vector<Color>(static_cast<std::size_t>(width) * height, color)};
}

Bitmap Bitmap::of(Surface surface) {
    // A palette or a colour key takes a surface of its own to resolve; all else is converted in one pass.
    if (surface && (surface->format->palette || SDL_HasColorKey(surface.get()))) {
        // The conversion reads the old surface before reset() frees it. If it fails, the surface
        // is null and the check below catches it.
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    if (!surface || surface->w == 0) return {};
    Bitmap bitmap = filled(surface->w, surface->h, kClear);
    if (SDL_ConvertPixels(surface->w, surface->h, surface->format->format, surface->pixels, surface->pitch,
                          SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(), bitmap.width * sizeof(Color)) != 0) {
        return {};
    }
    return bitmap;
}

bool Bitmap::isOpaque() const {
    return std::ranges::all_of(pixels, [](Color pixel) { return pixel.a == 255; });
}

bool Bitmap::isOneColour() const {
    return !pixels.empty() &&
           std::ranges::all_of(pixels, [first = pixels.front()](Color pixel) { return pixel == first; });
}

void Bitmap::cover(const Bitmap& other, int left, int top) {
    // The limits clip to the overlap: a bitmap 10 wide at left -4 fills columns 0 to 5 from its
    // own columns 4 to 9.
    for (int y = std::max(top, 0); y < std::min(top + other.height, height); ++y) {
        for (int x = std::max(left, 0); x < std::min(left + other.width, width); ++x) {
            at(x, y) = over(other.at(x - left, y - top), at(x, y));
        }
    }
}

// A smoothing filter mixes edge pixels with their clear neighbours, so those take the edge's
// colour while their alpha stays 0. Being still clear, they pass nothing on, and the colour
// spreads by one pixel only.
void Bitmap::bleedEdges() {
    const auto bleedAround = [this](int x, int y) {
        const Color edge = at(x, y);
        for (int row = std::max(y - 1, 0); row <= std::min(y + 1, height - 1); ++row) {
            for (int column = std::max(x - 1, 0); column <= std::min(x + 1, width - 1); ++column) {
                if (at(column, row).a == 0) at(column, row) = {edge.r, edge.g, edge.b, 0};
            }
        }
    };
    const auto isClear = [this](int x, int y) {
        return x >= 0 && y >= 0 && x < width && y < height && at(x, y).a == 0;
    };
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (at(x, y).a == 0) continue;
            // Testing the four sides is enough: a clear pixel that touches this one only at a
            // corner, with both sides between them visible, is found from those.
            if (isClear(x - 1, y) || isClear(x + 1, y) || isClear(x, y - 1) || isClear(x, y + 1)) bleedAround(x, y);
        }
    }
}

}  // namespace zembrolia::sdl

/*
 * Writes a draw list out as text that another program can replay without the game's engine, one
 * quad to a line in drawing order. Text pictures exist only in memory, so their pixels are saved
 * as PNG files in the folder of the frame file, while other pictures are named by their asset
 * path.
 */
#include "frame_file.h"

#include <SDL_image.h>
#include <fmt/format.h>

#include <fstream>

#include "platform/engine.h"
#include "platform/sdl/pixels.h"

namespace zembrolia::bench {
namespace {

void save(sdl::Bitmap& bitmap, const std::filesystem::path& png) {
    // The surface borrows the bitmap's pixels at 4 bytes each, so the bitmap has to outlive it.
    const sdl::Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(bitmap.pixels.data(), bitmap.width, bitmap.height, 32,
                                                                  bitmap.width * 4, SDL_PIXELFORMAT_RGBA32));
    IMG_SavePNG(surface.get(), png.c_str());
}

}  // namespace

void writeFrameFile(const DrawList& list, sdl::Fonts& fonts, const std::filesystem::path& file) {
    constexpr Transform kToTexture{{1, 0}, {0, -1}, {0, 1}};
    std::ofstream out(file);
    for (const Quad& quad : list.quads) {
        const Picture& picture = *quad.picture;
        sdl::Bitmap bitmap = sdl::pixelsOf(picture, fonts);
        const std::filesystem::path png =
            picture.text ? file.parent_path() / fmt::format("{}.png", picture.id) : engine().assets.path(picture.file);
        if (picture.text) save(bitmap, png);

        const auto [r, g, b, a] = quad.tint;
        // An opaque picture still blends if its tint is translucent. The flag is written as 1 or
        // 0, which a stream reads back as a bool.
        out << png << fmt::format(" {:d} {} {} {} {}", !bitmap.isOpaque() || a < 255, r, g, b, a);
        const Corners part = kToTexture.apply(quad.part);
        for (std::size_t i = 0; i < part.size(); ++i) {
            const Vec2 corner = quad.corners[i];
            out << fmt::format(" {} {} {} {}", corner.x, list.screen.height - corner.y, part[i].x, part[i].y);
        }
        out << '\n';
    }
}

}  // namespace zembrolia::bench

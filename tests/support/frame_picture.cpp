/*
 * Paints a draw list into an image with cairo and writes it out as a PNG. Each quad's picture is
 * fetched as a bitmap, tinted into a cairo surface and painted through a chain of maps from bitmap
 * pixels to the screen. Quads go down in list order, so later ones cover earlier ones.
 */
#include "support/frame_picture.h"

// SDL's own software renderer does not filter what it scales or turns, so cairo draws instead.
#include <cairo.h>

#include <map>

#include "platform/sdl/pixels.h"

namespace zembrolia {
namespace {

using Image = sdl::Owned<cairo_surface_t, cairo_surface_destroy>;

// Cairo wants colours already multiplied by alpha, so the tint's alpha darkens them too: red 200
// under a white tint of alpha 128 gives 200 * 255 * 128 / 65025 = 100. The largest product, 255
// cubed, still fits 32 bits.
Image tinted(const sdl::Bitmap& bitmap, Color tint) {
    Image image(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, bitmap.width, bitmap.height));
    auto* out = reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(image.get()));
    for (const Color pixel : bitmap.pixels) {
        const std::uint32_t alpha = pixel.a * tint.a / 255;
        const auto shade = [&](std::uint32_t own, std::uint32_t factor) { return own * factor * alpha / (255 * 255); };
        *out++ = alpha << 24 | shade(pixel.r, tint.r) << 16 | shade(pixel.g, tint.g) << 8 | shade(pixel.b, tint.b);
    }
    // Cairo must be told that its memory was written to directly.
    cairo_surface_mark_dirty(image.get());
    return image;
}

void transform(cairo_t* cairo, const Transform& t) {
    const cairo_matrix_t matrix{t.xAxis.x, t.xAxis.y, t.yAxis.x, t.yAxis.y, t.origin.x, t.origin.y};
    cairo_transform(cairo, &matrix);
}

void clip(cairo_t* cairo, const Rect& area) {
    cairo_rectangle(cairo, area.x, area.y, area.width, area.height);
    cairo_clip(cairo);
}

void draw(cairo_t* cairo, const Quad& quad, const sdl::Bitmap& bitmap) {
    const Corners& corners = quad.corners;
    const Rect& part = quad.part;
    // Corner 0 is the origin, corner 1 the end of the x axis and corner 3 that of the y axis.
    const Transform squareToScreen{corners[1] - corners[0], corners[3] - corners[0], corners[0]};
    // Cairo gives up for good on a map that it cannot undo.
    if (std::abs(squareToScreen.determinant()) < 0.25 || part.width == 0 || part.height == 0) return;

    cairo_save(cairo);
    // This clip is in screen units, so it has to come before the maps below.
    clip(cairo, quad.clip);
    transform(cairo, squareToScreen);
    clip(cairo, {0, 0, 1, 1});
    // Stretches the wanted part over the unit square: with x 0.5 and width 0.5, 0.5 goes to 0 and
    // 1 to 1. Each map added later is applied to a point earlier.
    transform(cairo, {{1 / part.width, 0}, {0, 1 / part.height}, {-part.x / part.width, -part.y / part.height}});
    // Bitmap rows run downwards, so row 0 lands at y = 1.
    transform(cairo, {{1.0 / bitmap.width, 0}, {0, -1.0 / bitmap.height}, {0, 1}});
    cairo_set_source_surface(cairo, tinted(bitmap, quad.tint).get(), 0, 0);
    // Filter and extend belong to the source pattern, so they follow the call that sets it.
    // Padding keeps the smoothing from fading the bitmap's edges into transparency.
    cairo_pattern_set_filter(cairo_get_source(cairo), CAIRO_FILTER_BILINEAR);
    cairo_pattern_set_extend(cairo_get_source(cairo), CAIRO_EXTEND_PAD);
    cairo_paint(cairo);
    cairo_restore(cairo);
}

}  // namespace

bool saveFramePicture(const DrawList& list, sdl::Fonts& fonts, const std::filesystem::path& png) {
    const Image frame(cairo_image_surface_create(CAIRO_FORMAT_RGB24, list.screen.width, list.screen.height));
    const sdl::Owned<cairo_t, cairo_destroy> cairo(cairo_create(frame.get()));
    cairo_set_antialias(cairo.get(), CAIRO_ANTIALIAS_NONE);
    // The list counts y upwards, cairo downwards.
    transform(cairo.get(), {{1, 0}, {0, -1}, {0, list.screen.height}});

    std::map<std::uint64_t, sdl::Bitmap> bitmaps;
    for (const Quad& quad : list.quads) {
        // Kept by id, so quads that share a picture share one bitmap.
        sdl::Bitmap& bitmap = bitmaps[quad.picture->id];
        if (bitmap.pixels.empty()) bitmap = sdl::pixelsOf(*quad.picture, fonts);
        draw(cairo.get(), quad, bitmap);
    }
    // A cairo context keeps its first error, so one check at the end covers all the drawing.
    return cairo_status(cairo.get()) == CAIRO_STATUS_SUCCESS &&
           cairo_surface_write_to_png(frame.get(), png.c_str()) == CAIRO_STATUS_SUCCESS;
}

}  // namespace zembrolia

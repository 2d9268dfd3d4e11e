/*
 * Draws a self-contained SVG with librsvg and cairo and writes it as a PNG. The pixels go from
 * cairo's premultiplied words to straight RGBA, and then clear pixels take on a neighbour's
 * colour. That order is needed, because a premultiplied pixel with alpha 0 has no room for a
 * colour.
 */
#include "bake/raster.h"

#include <cairo.h>
#include <librsvg/rsvg.h>
#include <png.h>

#include <algorithm>
#include <cstdint>
#include <memory>

#include "bake/files.h"

namespace bake {
namespace {

// The rows are handed to libpng as raw bytes in `PNG_FORMAT_RGBA`, so the order of these fields
// must not change.
struct Pixel {
    uint8_t red, green, blue, alpha;
};

// A null object is never released, so a failed creation can be wrapped first and tested
// afterwards.
template <typename T, typename Release>
auto owned(T* object, Release release) {
    return std::unique_ptr<T, Release>(object, release);
}

[[noreturn]] void failWith(GError* error) {
    // Takes over the error and frees it once the exception has copied its text.
    const auto owner = owned(error, g_error_free);
    fail("cannot be drawn: {}", trimmed(error->message));
}

/// Cairo's pixels: premultiplied ARGB.
std::vector<uint32_t> render(const Drawing& drawing) {
    GError* error = nullptr;
    const auto* svg = reinterpret_cast<const guint8*>(drawing.svg.data());
    const auto handle = owned(rsvg_handle_new_from_data(svg, drawing.svg.size(), &error), g_object_unref);
    if (!handle) failWith(error);

    // Starts out as zeros, which is fully transparent. It must outlive the surface that draws into
    // it, hence its place above.
    std::vector<uint32_t> pixels(static_cast<size_t>(drawing.width * drawing.height));
    const auto surface =
        owned(cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(pixels.data()), CAIRO_FORMAT_ARGB32,
                                                  drawing.width, drawing.height, drawing.width * 4),
              cairo_surface_destroy);
    const auto cairo = owned(cairo_create(surface.get()), cairo_destroy);
    const RsvgRectangle viewport{0, 0, static_cast<double>(drawing.width), static_cast<double>(drawing.height)};
    if (!rsvg_handle_render_document(handle.get(), cairo.get(), &viewport, &error)) failWith(error);
    // Cairo may hold back drawing until a flush, so the pixels are not to be read before it.
    cairo_surface_flush(surface.get());
    return pixels;
}

Pixel straightened(uint32_t argb) {
    const uint32_t alpha = argb >> 24;
    if (alpha == 0) return {};
    const auto channel = [&](int shift) {
        // Rounds to the nearest value: a channel of 64 at alpha 128 gives (16320 + 64) / 128 =
        // 128.
        return static_cast<uint8_t>((((argb >> shift) & 0xff) * 255 + alpha / 2) / alpha);
    };
    return {channel(16), channel(8), channel(0), static_cast<uint8_t>(alpha)};
}

/// Gives clear pixels the colour of a visible neighbour, or scaling would blend black into the edges.
void bleedEdges(std::vector<Pixel>& pixels, size_t width) {
    for (size_t at = 0; at < pixels.size(); ++at) {
        if (pixels[at].alpha != 0) continue;
        // At the sides the pixel stands in for its missing neighbour; being clear, it is skipped.
        // Otherwise the row above or below would be reached.
        const size_t left = at % width > 0 ? at - 1 : at;
        const size_t right = at % width + 1 < width ? at + 1 : at;
        // In the top row `at - width` wraps round to a huge number, which the size check rejects
        // just like a row below the last.
        for (size_t next : {left, right, at - width, at + width}) {
            if (next >= pixels.size() || pixels[next].alpha == 0) continue;
            // Alpha stays 0, so a pixel coloured here does not pass its colour on, and the
            // bleeding is one pixel wide.
            pixels[at] = {pixels[next].red, pixels[next].green, pixels[next].blue, 0};
        }
    }
}

}  // namespace

void writePng(const Drawing& drawing, const fs::path& file) {
    const std::vector<uint32_t> rendered = render(drawing);
    std::vector<Pixel> pixels(rendered.size());
    std::ranges::transform(rendered, pixels.begin(), straightened);
    bleedEdges(pixels, static_cast<size_t>(drawing.width));

    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(drawing.width);
    image.height = static_cast<png_uint_32>(drawing.height);
    image.format = PNG_FORMAT_RGBA;
    image.flags = PNG_IMAGE_FLAG_FAST;
    // A row stride of 0 tells libpng that the rows follow each other without gaps.
    if (!png_image_write_to_file(&image, file.c_str(), 0, pixels.data(), 0, nullptr)) {
        fail("cannot write {}: {}", file.string(), std::string(image.message));
    }
}

}  // namespace bake

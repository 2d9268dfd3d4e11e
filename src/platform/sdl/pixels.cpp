/*
 * Turns a picture into RGBA pixels, by drawing its text or decoding its PNG with libpng's
 * simplified reader. A failed read comes back as an empty bitmap, which `pixelsOf` reports and
 * swaps for the veil.
 */
#include "platform/sdl/pixels.h"

#include <png.h>

#include "platform/engine.h"

namespace zembrolia::sdl {

Bitmap pixelsOf(const Picture& picture, Fonts& fonts) {
    if (picture.text) return fonts.draw(*picture.text);

    Bitmap image = readImage(engine().assets.path(picture.file));
    if (!image.pixels.empty()) return image;
    reportBadFile(picture.file);
    return badImage();
}

// Straight into the bitmap: going through an SDL surface would cost another pass over the pixels.
Bitmap readImage(const std::filesystem::path& file) {
    png_image image{.version = PNG_IMAGE_VERSION};
    if (!png_image_begin_read_from_file(&image, file.c_str())) return {};
    const auto width = static_cast<int>(image.width);
    const auto height = static_cast<int>(image.height);
    // The size comes from the file, so it is bounded before the buffer is allocated. Leaving here
    // needs `png_image_free`; `png_image_finish_read` frees the image itself, even when it fails.
    if (width < 1 || height < 1 || width > kLongestImageSide || height > kLongestImageSide) {
        png_image_free(&image);
        return {};
    }
    image.format = PNG_FORMAT_RGBA;
    Bitmap bitmap{width, height, std::vector<Color>(static_cast<std::size_t>(width) * height)};
    if (!png_image_finish_read(&image, nullptr, bitmap.pixels.data(), 0, nullptr)) return {};
    return bitmap;
}

Bitmap badImage() {
    return Bitmap::filled(1, 1, {160, 160, 160, 128});
}

}  // namespace zembrolia::sdl

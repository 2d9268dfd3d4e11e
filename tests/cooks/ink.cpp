/*
 * Turns a PNG into one flag per pixel, ink or clear, and maps screen points into a sprite's
 * picture. The mask counts rows from the top while the mapped point counts from the bottom, so y
 * must be turned over between the two.
 */
#include "cooks/ink.h"

#include <cairo.h>

#include <cmath>

namespace zembrolia {

InkMask::InkMask(const std::filesystem::path& png) {
    cairo_surface_t* surface = cairo_image_surface_create_from_png(png.c_str());
    EXPECT_EQ(cairo_surface_status(surface), CAIRO_STATUS_SUCCESS) << "cannot read " << png;
    width_ = cairo_image_surface_get_width(surface);
    height_ = cairo_image_surface_get_height(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    ink_.resize(std::size_t(width_) * height_);
    for (int y = 0; y < height_; ++y) {
        // Cairo may pad its rows, so they are found by the stride in bytes, not by the width.
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + std::ptrdiff_t(y) * stride);
        // Alpha is the top byte: 128 is still clear, 129 is ink.
        for (int x = 0; x < width_; ++x) ink_[std::size_t(y) * width_ + x] = (row[x] >> 24) > 128;
    }
    cairo_surface_destroy(surface);
}

const InkMask& InkMask::of(const std::string& image) {
    static std::map<std::string, InkMask> masks;
    auto mask = masks.find(image);
    // Map entries do not move, so references handed out earlier survive later insertions.
    if (mask == masks.end()) mask = masks.emplace(image, InkMask(engine().assets.path(image))).first;
    return mask->second;
}

Vec2 pointInPicture(const Sprite* sprite, Vec2 onScreen) {
    Vec2 local = sprite->toScreen().undo(onScreen);
    // On a picture 100 wide, 30 becomes 70.
    if (sprite->isFlippedX()) local.x = sprite->size().width - local.x;
    if (sprite->isFlippedY()) local.y = sprite->size().height - local.y;
    return local;
}

}  // namespace zembrolia

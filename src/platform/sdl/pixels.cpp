#include "platform/sdl/pixels.h"

#include <SDL_image.h>

#include "platform/engine.h"

namespace zembrolia::sdl {

Bitmap pixelsOf(const Picture& picture, Fonts& fonts) {
    if (picture.text) return fonts.draw(*picture.text);

    Bitmap image = readImage(engine().assets.path(picture.file));
    if (!image.pixels.empty()) return image;
    reportBadFile(picture.file);
    return badImage();
}

Bitmap readImage(const std::filesystem::path& file) {
    return Bitmap::of(Surface(IMG_Load(file.c_str())));
}

Bitmap badImage() {
    return Bitmap::filled(1, 1, {160, 160, 160, 128});
}

}  // namespace zembrolia::sdl

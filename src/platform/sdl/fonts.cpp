/*
 * Measures text and paints it into a bitmap with its outline and shadow. Drawing starts from the
 * measured size, lays the shadow first and the text over it, and gets its letters from a font
 * opened for one file, size, style and outline width. Those fonts stay in a map until the object
 * is destroyed.
 */
#include "platform/sdl/fonts.h"

#include <cmath>

#include "platform/assets.h"

namespace zembrolia::sdl {
namespace {

int outlineOf(const TextStyle& style) {
    return style.outline ? style.outline->width : 0;
}

/// In pixels, y down.
SDL_Point shadowOffsetOf(const TextStyle& style) {
    if (!style.shadow) return {0, 0};
    return {static_cast<int>(std::lround(style.shadow->offset.x)),
            static_cast<int>(-std::lround(style.shadow->offset.y))};
}

Bitmap letters(TTF_Font* font, const std::string& words, Color color) {
    if (!font || color.a == 0) return {};
    return Bitmap::of(Surface(TTF_RenderUTF8_Blended(font, words.c_str(), {color.r, color.g, color.b, color.a})));
}

}  // namespace

Fonts::Fonts(std::filesystem::path folder) : folder_(std::move(folder)) {
    TTF_Init();
}

Fonts::~Fonts() {
    // The fonts must be closed while SDL_ttf is still running; left to the member's own
    // destructor, they would be closed after `TTF_Quit`.
    fonts_.clear();
    TTF_Quit();
}

Size Fonts::measure(const Text& text) {
    // Without a font the size is a guess of half the font size per byte: 10 bytes at size 20 give
    // 100 by 20.
    int width = static_cast<int>(text.words.size()) * text.style.size / 2;
    int height = text.style.size;
    if (TTF_Font* plain = font(text.style, 0)) TTF_SizeUTF8(plain, text.words.c_str(), &width, &height);
    const double rim = 2 * outlineOf(text.style);
    const SDL_Point shadow = shadowOffsetOf(text.style);
    // Letters of 100 by 20 with an outline of 2 and a shadow 3 right and 4 down need 107 by 28.
    return {width + rim + std::abs(shadow.x), height + rim + std::abs(shadow.y)};
}

Bitmap Fonts::draw(const Text& text) {
    const auto& [words, style] = text;
    const Size size = measure(text);
    Bitmap bitmap = Bitmap::filled(std::max<int>(size.width, 1), std::max<int>(size.height, 1), kClear);

    const int outline = outlineOf(style);
    const auto stamp = [&](int left, int top, Color rim, Color fill) {
        if (outline > 0) bitmap.cover(letters(font(style, outline), words, rim), left, top);
        bitmap.cover(letters(font(style, 0), words, fill), left + outline, top + outline);
    };
    const SDL_Point shadow = shadowOffsetOf(style);
    // A shadow 3 pixels to the left is stamped at 0 and the text at 3, so neither gets a negative
    // position.
    if (style.shadow) stamp(std::max(shadow.x, 0), std::max(shadow.y, 0), style.shadow->color, style.shadow->color);
    stamp(std::max(-shadow.x, 0), std::max(-shadow.y, 0), style.outline ? style.outline->color : kClear, style.color);
    return bitmap;
}

TTF_Font* Fonts::font(const TextStyle& style, int outline) {
    const int flags = (style.bold ? TTF_STYLE_BOLD : 0) | (style.italic ? TTF_STYLE_ITALIC : 0);
    // A font that cannot be opened is stored as null, so it is searched for and reported once per
    // key, not on every call.
    const auto [entry, isNew] = fonts_.try_emplace({style.font, style.size, flags, outline});
    Font& font = entry->second;
    if (isNew && (font = open(style.font, style.size))) {
        TTF_SetFontStyle(font.get(), flags);
        TTF_SetFontOutline(font.get(), outline);
    }
    return font.get();
}

Fonts::Font Fonts::open(const std::string& file, int size) const {
    if (Font font{TTF_OpenFont((folder_ / file).c_str(), size)}) return font;
    reportBadFile(file);
    std::error_code ignored;
    for (const auto& other : std::filesystem::directory_iterator(folder_, ignored)) {
        if (other.path().extension() != ".ttf") continue;
        if (Font font{TTF_OpenFont(other.path().c_str(), size)}) return font;
    }
    return nullptr;
}

}  // namespace zembrolia::sdl

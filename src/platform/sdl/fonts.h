#pragma once

#include <SDL_ttf.h>

#include <filesystem>
#include <map>
#include <tuple>

#include "platform/devices.h"
#include "platform/sdl/bitmap.h"

namespace zembrolia::sdl {

/// Measures and draws TrueType text. A bad font is reported, and another from the folder stands in.
class Fonts : public Typesetter {
public:
    explicit Fonts(std::filesystem::path folder);
    ~Fonts() override;

    Size measure(const Text& text) override;
    /// The text at the size that `measure` gives.
    Bitmap draw(const Text& text);

private:
    using Font = Owned<TTF_Font, TTF_CloseFont>;

    /// Null if not even a stand-in can be had.
    TTF_Font* font(const TextStyle& style, int outline);
    Font open(const std::string& file, int size) const;

    std::filesystem::path folder_;
    std::map<std::tuple<std::string, int, int, int>, Font> fonts_;  ///< By file, size, slant and weight, outline.
};

}  // namespace zembrolia::sdl

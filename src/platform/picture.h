#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/geometry.h"

namespace zembrolia {

struct Color {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    friend constexpr bool operator==(Color, Color) = default;
};

inline constexpr Color kWhite{};
inline constexpr Color kBlack{0, 0, 0};

struct TextShadow {
    Color color;
    Vec2 offset;
};

struct TextOutline {
    Color color;
    int width = 0;
};

struct TextStyle {
    std::string font;
    int size = 0;
    Color color = kWhite;
    bool bold = false;
    bool italic = false;
    std::optional<TextShadow> shadow;
    std::optional<TextOutline> outline;
};

struct Text {
    std::string words;
    TextStyle style;
};

/// No image file is trusted with more pixels than this on a side.
inline constexpr int kLongestImageSide = 8192;

/// Something a quad can show: an image file or a line of text. It holds no pixels; the renderer
/// makes those when the picture is first drawn and files them under `id`, which is never reused.
struct Picture {
    std::uint64_t id = 0;
    Size size;
    std::string file;
    std::optional<Text> text;
};

}  // namespace zembrolia

/*
 * Reads an emitter's settings from an XML property list of keys and values. Reading is all or
 * nothing: an unknown key, a malformed value or a missing image name gives no result, while other
 * absent keys keep a default. Numbers go through a table from key names to fields, so a new
 * numeric key needs an entry there besides its field.
 */
#include "platform/particle_file.h"

#include <charconv>
#include <cmath>
#include <map>
#include <pugixml.hpp>
#include <sstream>

namespace zembrolia {
namespace {

/// No real file comes near this; it keeps a garbled one from flooding the screen or the memory.
constexpr double kLargestNumber = 10'000;

std::optional<std::vector<Color>> parseColors(const std::string& text) {
    std::vector<Color> colors;
    std::istringstream words(text);
    for (std::string word; words >> word;) {
        unsigned rgb = 0;
        const char* end = word.data() + word.size();
        // Only the form `#rrggbb` passes, because the parse has to stop exactly at the end of the
        // word. `#ff8000` becomes red 255, green 128 and blue 0.
        if (word.size() != 7 || word[0] != '#' || std::from_chars(word.data() + 1, end, rgb, 16).ptr != end) return {};
        colors.push_back({std::uint8_t(rgb >> 16), std::uint8_t(rgb >> 8), std::uint8_t(rgb)});
    }
    if (colors.empty()) return {};
    return colors;
}

std::optional<double> parseNumber(std::string_view text) {
    double number = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    // The negated `<=` also refuses NaN, which from_chars can read. Anything left over after the
    // number, even a space, refuses the text.
    if (error != std::errc{} || end != text.end() || !(std::abs(number) <= kLargestNumber)) return {};
    return number;
}

}  // namespace

std::optional<ParticleFile> readParticleFile(const std::string& path) {
    pugi::xml_document document;
    if (!document.load_file(path.c_str())) return {};

    ParticleFile file;
    file.endSize = -1;
    const std::map<std::string_view, double*> numbers{{"duration", &file.duration},  {"rate", &file.rate},
                                                      {"life", &file.life},          {"lifeSpread", &file.lifeSpread},
                                                      {"x", &file.place.x},          {"xSpread", &file.placeSpread.x},
                                                      {"y", &file.place.y},          {"ySpread", &file.placeSpread.y},
                                                      {"angle", &file.angle},        {"angleSpread", &file.angleSpread},
                                                      {"speed", &file.speed},        {"speedSpread", &file.speedSpread},
                                                      {"gravityX", &file.gravity.x}, {"gravityY", &file.gravity.y},
                                                      {"size", &file.size},          {"sizeSpread", &file.sizeSpread},
                                                      {"spin", &file.spin},          {"spinSpread", &file.spinSpread},
                                                      {"opacity", &file.opacity},    {"endOpacity", &file.endOpacity},
                                                      {"endSize", &file.endSize}};

    for (const pugi::xml_node key : document.child("plist").child("dict").children("key")) {
        const std::string_view name = key.child_value();
        // The value is whatever node follows the key. After a last key without a value pugixml
        // gives a null node with empty text, which ends in a refusal for numbers, colours and the
        // image alike.
        const std::string value = key.next_sibling().child_value();
        if (name == "image") {
            file.image = value;
        } else if (name == "colors") {
            const auto colors = parseColors(value);
            if (!colors) return {};
            file.colors = *colors;
        } else {
            const auto number = parseNumber(value);
            if (!number || !numbers.contains(name)) return {};
            *numbers.at(name) = *number;
        }
    }
    if (file.image.empty()) return {};
    // Waits for the end of the loop, since `size` may come after other keys. With a size of 40 and
    // no end size, the end size is 40 too.
    if (file.endSize < 0) file.endSize = file.size;
    return file;
}

}  // namespace zembrolia

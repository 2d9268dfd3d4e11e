/*
 * Makes a self-contained SVG of one picture by copying it together with everything it refers to.
 * `relink` rewrites the references in a copy, and `include` copies a target on first use and
 * relinks that copy in turn, so the two call each other until nothing new turns up. The original
 * travels along as a `Source`, because what an id means depends on where it was written. Styles
 * come from the kit and from each sheet that something is taken from.
 */
#include "bake/splice.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <sstream>

namespace bake {
namespace {

// At this limit a picture has 67,108,864 pixels, and that count still fits an `int`, as does its
// size in bytes.
constexpr double kLongestSide = 8192;

struct ViewBox {
    double x = 0, y = 0, width = 0, height = 0;
};

ViewBox viewBoxOf(pugi::xml_node picture) {
    const std::string written = picture.attribute("viewBox").value();
    std::string numbers = written;
    // Makes `0,0,64,32` read the same as `0 0 64 32`. A fifth word after the numbers is an error.
    std::ranges::replace(numbers, ',', ' ');
    std::istringstream in(numbers);
    ViewBox box;
    std::string rest;
    const bool fourNumbers = (in >> box.x >> box.y >> box.width >> box.height) && !(in >> rest);
    if (!fourNumbers || std::min(box.width, box.height) < 1 || std::max(box.width, box.height) > kLongestSide) {
        fail("bad viewBox \"{}\": expected x, y, and a width and height from 1 to {}", written, kLongestSide);
    }
    return box;
}

// Removes the attribute first, as appending alone could leave it in the element twice.
template <typename Value>
void set(pugi::xml_node element, const char* name, Value value) {
    element.remove_attribute(name);
    element.append_attribute(name) = value;
}

/// An element of a sheet.
struct Source {
    const Sheet* sheet;
    pugi::xml_node element;
};

// Serves a single picture: the document, the new ids and the list of styled sheets all belong to
// one result.
class Splicer {
public:
    Splicer(const Folder& sceneSheets, const Folder& kitSheets) : folder(sceneSheets), kit(kitSheets) {}

    Drawing splice(Source picture) {
        const ViewBox box = viewBoxOf(picture.element);
        Drawing drawing{{}, static_cast<int>(std::lround(box.width)), static_cast<int>(std::lround(box.height))};

        pugi::xml_node root = document.append_copy(picture.element);
        // Stays outside the root until the links are done; inside it, relinking the root would
        // also visit copies that are already relinked.
        defs = document.append_child("defs");
        // In CSS the later of two equally specific rules wins, so the picture's own sheet comes
        // after the kit.
        for (const Sheet& sheet : kit) addStyles(sheet);
        addStyles(*picture.sheet);
        relink(root, picture);
        root.prepend_move(defs);
        for (const char* name : {"x", "y"}) root.remove_attribute(name);
        set(root, "xmlns", "http://www.w3.org/2000/svg");
        set(root, "xmlns:xlink", "http://www.w3.org/1999/xlink");
        set(root, "width", drawing.width);
        set(root, "height", drawing.height);

        std::ostringstream out;
        // Raw output adds no indentation, which could show up as blanks in text.
        root.print(out, "", pugi::format_raw);
        drawing.svg = std::move(out).str();
        return drawing;
    }

private:
    void addStyles(const Sheet& sheet) {
        if (std::ranges::count(styled, &sheet) > 0) return;
        // Noted before relinking, because a style may refer to something in its own sheet, and
        // that leads back here.
        styled.push_back(&sheet);
        for (pugi::xml_node style : sheet.styles) relink(defs.append_copy(style), {&sheet, style});
    }

    /// Points every reference in and below `copy`, a copy of `source`, at a spliced definition.
    void relink(pugi::xml_node copy, Source source) {
        // Ids from different sheets could clash in the new document, so only those given by
        // `include` remain.
        copy.remove_attribute("id");
        for (pugi::xml_attribute attribute : copy.attributes()) {
            const std::string value = attribute.value();
            // Matches both `href` and `xlink:href`. Values that do not start with `#`, such as
            // embedded images, stay as they are.
            if (std::string_view(attribute.name()).ends_with("href") && value.starts_with('#')) {
                attribute = ("#" + include(value.substr(1), source)).c_str();
            } else if (value.find("url(") != std::string::npos) {
                attribute = relinkUrls(value, source).c_str();
            }
        }
        if (std::string_view(copy.name()) == "style") copy.text() = relinkUrls(copy.text().get(), source).c_str();
        for (pugi::xml_node child : copy.children()) {
            if (child.type() == pugi::node_element) relink(child, source);
        }
    }

    std::string relinkUrls(std::string text, Source source) {
        for (size_t at = text.find("url("); at != std::string::npos; at = text.find("url(", at + 1)) {
            // Skips an opening quote: in `url('#a')` the id is `a`, and the text becomes
            // `url('#d0')` if that is its new id.
            const size_t hash = text.find_first_not_of("'\" ", at + 4);
            if (hash == std::string::npos || text[hash] != '#') continue;
            const size_t length = text.find_first_of("'\" )", hash) - hash - 1;
            text.replace(hash + 1, length, include(text.substr(hash + 1, length), source));
        }
        return text;
    }

    /// Splices in what `id` means at `from`, once, and returns its id in the new document.
    std::string include(const std::string& id, Source from) {
        const Source found = lookUp(id, from);
        // Keyed by element, so equal ids in two sheets stay apart. The id is entered before the
        // copy is relinked, which ends circular references. Numbers follow the order of discovery,
        // so unchanged sources give the same text and thus the same recipe.
        const auto [entry, isNew] = newIds.emplace(found.element, fmt::format("d{}", newIds.size()));
        if (isNew) {
            addStyles(*found.sheet);
            pugi::xml_node copy = defs.append_copy(found.element);
            // Strips the copy's id, so the new one can only be set afterwards.
            relink(copy, found);
            set(copy, "id", entry->second.c_str());
            if (pictureAround(found.element) == found.element) keepInPlace(copy);
        }
        return entry->second;
    }

    /// A picture used inside another one is drawn where its own viewBox lies.
    static void keepInPlace(pugi::xml_node picture) {
        // A viewBox of `10 20 64 32` gives x 10, y 20, width 64 and height 32, so the inner units
        // coincide with the outer ones.
        const ViewBox box = viewBoxOf(picture);
        set(picture, "x", box.x);
        set(picture, "y", box.y);
        set(picture, "width", box.width);
        set(picture, "height", box.height);
    }

    Source lookUp(const std::string& id, Source from) const {
        const Sheet& sheet = *from.sheet;
        const auto [firstPart, endOfParts] = sheet.parts.equal_range(id);
        for (auto part = firstPart; part != endOfParts; ++part) {
            // A part of the same picture comes first. From outside any picture the right side is
            // null, which equals that of no part.
            if (pictureAround(part->second) == pictureAround(from.element)) return {&sheet, part->second};
        }
        if (sheet.definitions.contains(id)) return {&sheet, sheet.definitions.at(id)};
        // Next come parts of other pictures in this sheet, as long as only one bears the id.
        if (auto found = onlyOne(id, {&sheet}, &Sheet::parts)) return *found;

        // A sheet of the kit does not look into the scene, so its drawings cannot depend on which
        // scene uses them.
        const bool fromKit = std::ranges::count(sheetsOf(kit), &sheet) > 0;
        const Sheets neighbours = fromKit ? Sheets{} : sheetsOf(folder);
        if (auto found = onlyOne(id, neighbours, &Sheet::definitions)) return *found;
        if (auto found = onlyOne(id, sheetsOf(kit), &Sheet::definitions)) return *found;
        // Parts of pictures in neighbouring sheets are the last resort, after all definitions.
        if (auto found = onlyOne(id, neighbours, &Sheet::parts)) return *found;
        fail("unknown id \"#{}\", used by the element at {}", id, sheet.placeOf(from.element));
    }

    using Sheets = std::vector<const Sheet*>;

    static Sheets sheetsOf(const Folder& folder) {
        Sheets sheets;
        for (const Sheet& sheet : folder) sheets.push_back(&sheet);
        return sheets;
    }

    /// The element called `id` in that index of any of the sheets. Two of them are an error.
    template <typename Index>
    static std::optional<Source> onlyOne(const std::string& id, const Sheets& sheets, Index Sheet::*index) {
        std::optional<Source> found;
        for (const Sheet* sheet : sheets) {
            for (auto [match, end] = (sheet->*index).equal_range(id); match != end; ++match) {
                if (found) {
                    // Picking one of the two would make the drawing depend on the order of the
                    // sheets.
                    fail("ambiguous id \"#{}\": defined at {} and at {}", id, found->sheet->placeOf(found->element),
                         sheet->placeOf(match->second));
                }
                found = Source{sheet, match->second};
            }
        }
        return found;
    }

    const Folder& folder;
    const Folder& kit;
    pugi::xml_document document;
    pugi::xml_node defs;
    std::map<pugi::xml_node, std::string> newIds;
    Sheets styled;
};

}  // namespace

Drawing splice(pugi::xml_node picture, const Sheet& sheet, const Folder& folder, const Folder& kit) {
    return Splicer(folder, kit).splice({&sheet, picture});
}

}  // namespace bake

/*
 * Parses an SVG sheet and sorts its elements by id in one walk down the tree. The walk remembers
 * whether it is inside a picture, because ids may recur there but must be unique outside. The
 * nodes it stores point into the document that the sheet owns.
 */
#include "bake/sheet.h"

#include "bake/files.h"

namespace bake {
namespace {

bool isPicture(pugi::xml_node element) {
    // Parsing drops declarations and comments, so the document's first child is its outermost
    // element. An `svg` nested any deeper is no picture.
    return element.parent() == element.root().first_child() && std::string_view(element.name()) == "svg" &&
           std::string_view(element.attribute("id").value()).ends_with(".png");
}

}  // namespace

Sheet::Sheet(const fs::path& source, std::vector<std::string>& errors) : file(source), text(readFile(file)) {
    // The blank between two <tspan>s is part of the text.
    const auto parsed = document.load_buffer(text.data(), text.size(), pugi::parse_default | pugi::parse_ws_pcdata);
    if (!parsed) {
        errors.push_back(
            fmt::format("{}:{}: malformed XML: {}", file.string(), lineAt(text, parsed.offset), parsed.description()));
        return;
    }
    index(document.document_element(), false, errors);
}

std::string Sheet::placeOf(pugi::xml_node element) const {
    // The offset counts from the start of the source, which is why `text` is kept after parsing.
    return fmt::format("{}:{}", file.string(), lineAt(text, element.offset_debug()));
}

void Sheet::index(pugi::xml_node element, bool insidePicture, std::vector<std::string>& errors) {
    const std::string id = element.attribute("id").value();
    if (insidePicture) {
        if (!id.empty()) parts.emplace(id, element);
    } else if (std::string_view(element.name()) == "style") {
        styles.push_back(element);
    } else if (!id.empty()) {
        const auto [first, isNew] = definitions.emplace(id, element);
        if (!isNew) {
            // The first element keeps the id. A second picture of that name is not listed, though
            // its children are still indexed as parts.
            errors.push_back(
                fmt::format("{}: {}: already defined at {}", placeOf(element), id, placeOf(first->second)));
        } else if (isPicture(element)) {
            pictures.push_back(element);
        }
    }
    const bool childrenInside = insidePicture || isPicture(element);
    for (pugi::xml_node child : element.children()) {
        if (child.type() == pugi::node_element) index(child, childrenInside, errors);
    }
}

pugi::xml_node pictureAround(pugi::xml_node element) {
    while (element && !isPicture(element)) element = element.parent();
    return element;
}

}  // namespace bake

#pragma once

#include <map>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "bake/plan.h"

namespace bake {

/// A parsed SVG sheet: its pictures, its styles and the ids that can be referred to.
class Sheet {
public:
    /// What is wrong with the file goes to `errors`; a malformed sheet is left empty.
    Sheet(const fs::path& source, std::vector<std::string>& errors);

    /// "file:line" of an element of this sheet.
    std::string placeOf(pugi::xml_node element) const;

    fs::path file;
    std::vector<pugi::xml_node> pictures;
    std::vector<pugi::xml_node> styles;
    /// The pictures and everything outside them. These ids are unique within the sheet.
    std::map<std::string, pugi::xml_node> definitions;
    /// The elements inside pictures. Two pictures may use the same id for their own parts.
    std::multimap<std::string, pugi::xml_node> parts;

private:
    void index(pugi::xml_node element, bool insidePicture, std::vector<std::string>& errors);

    std::string text;
    pugi::xml_document document;
};

/// The picture that `element` is, or is a part of; null for anything else.
pugi::xml_node pictureAround(pugi::xml_node element);

}  // namespace bake

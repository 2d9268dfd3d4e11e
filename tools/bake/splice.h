#pragma once

#include <list>
#include <string>

#include "bake/sheet.h"

namespace bake {

using Folder = std::list<Sheet>;

/// A picture as an SVG document that stands on its own.
struct Drawing {
    std::string svg;
    int width = 0;
    int height = 0;
};

/// Joins a picture of `sheet` with its styles and with just those definitions that it uses, directly or not.
/// Each reference is looked up from where it is written, so a sheet's ids never change what a kit shape looks like.
Drawing splice(pugi::xml_node picture, const Sheet& sheet, const Folder& folder, const Folder& kit);

}  // namespace bake

/*
 * Plans one job for each picture in the SVG sheets and one list for each scene. `Art` groups the
 * files by folder and parses a folder on first use. A picture is followed through its `same` links
 * to the one that holds the drawing, which is spliced into a self-contained document during
 * planning; only the drawing of pixels is left to the job.
 */
#include "bake/pictures.h"

#include <set>

#include "bake/files.h"
#include "bake/raster.h"

namespace bake {
namespace {

// The folder whose definitions all scenes may use; it does not count as a scene.
const std::string kKit = "kit";

// Points into folders kept by `Art`, so it must not outlive that. A null element means that
// nothing was found.
struct Picture {
    pugi::xml_node element;
    const Sheet* sheet;
    const Folder* folder;
};

/// The folders of sheets, each read when it is first needed.
class Art {
public:
    explicit Art(const fs::path& root) {
        // Only the innermost folder counts: `art/forest/trees.svg` is filed under `forest`.
        for (const fs::path& file : filesIn(root, ".svg")) files[file.parent_path().filename()].push_back(file);
    }

    std::vector<std::string> scenes() const {
        std::vector<std::string> names;
        for (const auto& [name, sheets] : files) {
            if (name != kKit) names.push_back(name);
        }
        return names;
    }

    const Folder& folder(const std::string& name) {
        // The map does not move its entries, so references handed out earlier stay valid while
        // more folders are read. A name without files gives an empty folder.
        const auto [entry, isNew] = folders.try_emplace(name);
        if (isNew && files.contains(name)) {
            for (const fs::path& file : files.at(name)) entry->second.emplace_back(file, errors[name]);
        }
        return entry->second;
    }

    const Folder& folder(const std::string& name, Plan& reportTo) {
        const Folder& sheets = folder(name);
        // Copies the errors on every call, so ask for a folder this way once, or they are listed
        // twice. Folders opened only to follow a `same` go through the other overload and report
        // nothing.
        reportTo.errors.insert(reportTo.errors.end(), errors[name].begin(), errors[name].end());
        return sheets;
    }

    /// The picture that holds the drawing: `picture` itself, or the end of its chain of `same` attributes.
    Picture original(Picture picture) {
        std::set<std::string> seen;
        while (const pugi::xml_attribute same = picture.element.attribute("same")) {
            // If `a` leads to `b` and `b` back to `a`, the second `a` is refused here instead of
            // looping for ever.
            if (!seen.insert(same.value()).second) fail("same=\"{}\" leads round in a circle", same.value());
            // The next name is looked up from the folder of the picture just found, not from that
            // of the first one.
            picture = find(same.value(), *picture.folder);
        }
        return picture;
    }

private:
    static Picture findIn(const Folder& folder, const std::string& name) {
        for (const Sheet& sheet : folder) {
            if (sheet.definitions.contains(name)) return {sheet.definitions.at(name), &sheet, &folder};
        }
        return {};
    }

    Picture find(const std::string& name, const Folder& nearest) {
        if (const Picture found = findIn(nearest, name); found.element) return found;
        // The other scenes are tried in order of name and the first match wins. The kit is not
        // among them.
        for (const std::string& scene : scenes()) {
            if (const Picture found = findIn(folder(scene), name); found.element) return found;
        }
        fail("same=\"{}\" names no picture", name);
    }

    std::map<std::string, std::vector<fs::path>> files;
    std::map<std::string, Folder> folders;
    std::map<std::string, std::vector<std::string>> errors;
};

void checkKitIds(const Folder& kit, Plan& plan) {
    std::map<std::string, std::string> places;
    for (const Sheet& sheet : kit) {
        // Ids are unique within a sheet, so a clash found here is between two sheets of the kit.
        for (const auto& [id, element] : sheet.definitions) {
            const std::string place = sheet.placeOf(element);
            const auto [first, isNew] = places.emplace(id, place);
            if (!isNew) plan.errors.push_back(fmt::format("{}: {}: already defined at {}", place, id, first->second));
        }
    }
}

void planPicture(Picture picture, Art& art, Plan& plan) {
    const std::string name = picture.element.attribute("id").value();
    const std::string origin = picture.sheet->placeOf(picture.element);
    plan.attempt(origin + ": " + name, [&] {
        const Picture source = art.original(picture);
        // Splicing during planning makes the finished text the recipe, so a change in any borrowed
        // definition bakes the picture again. The job keeps a copy of the drawing, because `Art`
        // is gone by the time it runs.
        const Drawing drawing = splice(source.element, *source.sheet, *source.folder, art.folder(kKit));
        plan.jobs.push_back({name, origin, drawing.svg, [drawing](const fs::path& file) { writePng(drawing, file); }});
    });
}

/// The names of a scene's pictures, one a line, so that the game can have them decoded ahead.
void planPictureList(const std::string& scene, const std::string& list, Plan& plan) {
    plan.jobs.push_back(
        {scene + kPictureListEnding, "art/" + scene, list, [list](const fs::path& file) { writeFile(file, list); }});
}

}  // namespace

void planPictures(const fs::path& root, const std::string& onlyScene, Plan& plan) {
    if (!onlyScene.empty() && !fs::is_directory(root / onlyScene)) fail("no scene {}", (root / onlyScene).string());
    Art art(root);
    checkKitIds(art.folder(kKit, plan), plan);
    for (const std::string& scene : onlyScene.empty() ? art.scenes() : std::vector{onlyScene}) {
        const Folder& folder = art.folder(scene, plan);
        std::string list;
        for (const Sheet& sheet : folder) {
            for (pugi::xml_node element : sheet.pictures) {
                planPicture({element, &sheet, &folder}, art, plan);
                list += element.attribute("id").value() + std::string("\n");
            }
        }
        planPictureList(scene, list, plan);
    }
}

}  // namespace bake

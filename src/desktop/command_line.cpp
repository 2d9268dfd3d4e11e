/*
 * Turns the program's arguments into a `CommandLine`, or prints the help and gives nothing. CLI11
 * first writes the options into the fields; then the scene's name is looked up, the asset folder
 * is checked and a settings path is filled in if none was given. What goes wrong on the way leaves
 * as a `std::runtime_error`, whose text is meant for the user.
 */
#include "desktop/command_line.h"

#include <fmt/format.h>

#include <CLI/CLI.hpp>

#include "platform/sdl/folders.h"

namespace zembrolia {
namespace {

std::string sceneNames() {
    std::vector<std::string_view> names;
    for (const NamedScene& scene : namedScenes()) names.push_back(scene.name);
    return fmt::format("{}", fmt::join(names, ", "));
}

// The match is exact, so "Maki" does not find "maki"; a miss lists the names that would do.
NamedScene sceneNamed(const std::string& name) {
    for (const NamedScene& scene : namedScenes()) {
        if (scene.name == name) return scene;
    }
    throw std::runtime_error(fmt::format("unknown scene '{}' (there are: {})", name, sceneNames()));
}

// Without a data folder it warns and gives an empty path.
std::filesystem::path defaultSettings() {
    const std::filesystem::path folder = sdl::dataFolder("zembrolia");
    if (!folder.empty()) return folder / "settings.json";
    fmt::print(stderr, "zembrolia: there is no data folder, so progress will not be saved\n");
    return {};
}

}  // namespace

std::optional<CommandLine> readCommandLine(int argc, char** argv) {
    // The default stands unless `--assets` overwrites it during parsing.
    CommandLine line{.assets = sdl::programFolder() / "assets"};
    std::optional<std::string> scene;

    CLI::App app("A cooking game for small children. Play with the mouse or a touch screen; Escape goes back.",
                 "zembrolia");
    app.add_option("--scene", scene, "Start in this scene: " + sceneNames())->type_name("NAME");
    app.add_option("--assets", line.assets, "The baked assets (default: assets/ beside the program)")->type_name("DIR");
    app.add_option("--settings", line.settings,
                   "Where progress is kept (default: ~/.local/share/zembrolia/settings.json)")
        ->type_name("FILE");
    app.add_flag("--rewards", line.rewards, "Act as if a rewarded video were loaded, and grant each one asked for");
    try {
        // `CallForHelp` derives from `ParseError`, so its handler has to come first, or a request
        // for help would end as an error.
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        fmt::print("{}", app.help());
        return std::nullopt;
    } catch (const CLI::ParseError& error) {
        throw std::runtime_error(fmt::format("{} (see --help)", error.what()));
    }

    if (scene) line.scene = sceneNamed(*scene);
    if (!std::filesystem::is_directory(line.assets))
        throw std::runtime_error("no asset folder " + line.assets.string());
    if (line.settings.empty()) line.settings = defaultSettings();
    return line;
}

}  // namespace zembrolia

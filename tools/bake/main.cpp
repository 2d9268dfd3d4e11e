/*
 * Parses the command line, runs one bake and turns its outcome into messages and an exit code.
 * Errors gathered in the report and an exception that escapes the bake are printed in the same
 * form, and either one gives exit code 1.
 */
#include <CLI/CLI.hpp>
#include <iostream>

#include "bake/baker.h"

/// Fontconfig never frees its configuration, which would fail a build made with AddressSanitizer.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig";
}

int main(int argc, char** argv) {
    bake::Options options;
    CLI::App app("Turns the text sources of the pictures, sounds and particles into the files the game loads.");
    app.add_option("assets", options.assets, "Folder of sources")->required()->check(CLI::ExistingDirectory);
    app.add_option("output", options.output, "Folder to bring up to date")->required();
    app.add_option("--only", options.onlyScene, "Bake just the pictures of this scene")->type_name("SCENE");
    // On bad arguments or a call for help this macro returns from `main` itself, so the code below
    // runs only with both folders given.
    CLI11_PARSE(app, argc, argv);

    try {
        const bake::Report report = bake::bakeAssets(options, std::cout);
        for (const std::string& error : report.errors) std::cerr << "bake: error: " << error << '\n';
        std::cout << fmt::format("bake: {} baked, {} removed, {} errors\n", report.baked, report.removed,
                                 report.errors.size());
        return report.errors.empty() ? 0 : 1;
    } catch (const std::exception& fault) {
        std::cerr << "bake: error: " << fault.what() << '\n';
        return 1;
    }
}

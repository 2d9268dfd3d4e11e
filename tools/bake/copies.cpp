/*
 * Plans the outputs whose content passes through unchanged. Sources are read while planning, and
 * each becomes a job that writes the same bytes later. A malformed particle file adds an error in
 * place of its job, and each font line is attempted on its own.
 */
#include "bake/copies.h"

#include <pugixml.hpp>

#include "bake/files.h"

namespace bake {
namespace {

// The content serves both as the recipe and as what is written, so the two agree even if the
// source changes before baking. `origin` differs from `source` for fonts, where it is the table.
Job copyOf(const fs::path& source, const std::string& name, const fs::path& origin) {
    const std::string content = readFile(source);
    return {name, origin, content, [content](const fs::path& file) { writeFile(file, content); }};
}

void planParticles(const fs::path& folder, Plan& plan) {
    for (const fs::path& file : filesIn(folder, ".plist")) {
        Job job = copyOf(file, file.filename(), file);
        // Parsed only as a check; the text itself is what gets copied.
        if (const auto parsed = pugi::xml_document().load_string(job.recipe.c_str())) {
            plan.jobs.push_back(std::move(job));
        } else {
            plan.errors.push_back(fmt::format("{}:{}: malformed XML: {}", file.string(),
                                              lineAt(job.recipe, parsed.offset), parsed.description()));
        }
    }
}

void planFonts(const fs::path& table, Plan& plan) {
    if (!fs::exists(table)) return;
    for (const std::string& line : split(readFile(table), '\n')) {
        if (line.starts_with('#')) continue;
        plan.attempt(table, [&] {
            const std::vector<std::string> columns = split(line, '|');
            // `split` drops empty columns, so "name | | package" has two and stops here, before
            // the indexing below.
            if (columns.size() != 3) fail("expected \"name | installed file | package\", not \"{}\"", line);
            if (!fs::exists(columns[1])) fail("{}: {} is missing; install {}", columns[0], columns[1], columns[2]);
            plan.jobs.push_back(copyOf(columns[1], columns[0], table));
        });
    }
}

}  // namespace

void planCopies(const fs::path& assets, Plan& plan) {
    planParticles(assets / "particles", plan);
    for (const char* extension : {".json", ".atlas"}) {
        for (const fs::path& file : filesIn(assets / "skeletons", extension)) {
            // The name leaves out subfolders, so equal file names in two of them clash.
            plan.jobs.push_back(copyOf(file, file.filename(), file));
        }
    }
    for (const fs::path& file : filesIn(assets / "order", ".txt")) {
        plan.jobs.push_back(copyOf(file, file.stem().string() + ".order", file));
    }
    planFonts(assets / "fonts.txt", plan);
}

}  // namespace bake

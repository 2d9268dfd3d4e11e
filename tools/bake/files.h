#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "bake/plan.h"

namespace bake {

std::string readFile(const fs::path& file);
void writeFile(const fs::path& file, std::string_view content);

/// The files with this extension in `folder` and below, sorted; none if there is no such folder.
std::vector<fs::path> filesIn(const fs::path& folder, std::string_view extension);

std::string trimmed(std::string_view text);

/// The trimmed, non-empty parts of `text` between separators.
std::vector<std::string> split(std::string_view text, char separator);

/// The line, counted from 1, on which the character at `offset` stands.
long lineAt(std::string_view text, std::ptrdiff_t offset);

}  // namespace bake

/*
 * Small helpers for reading, writing and finding files and for cutting up text. The file functions
 * report trouble through `fail`, except that a missing folder simply holds no files.
 */
#include "bake/files.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace bake {

std::string readFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) fail("cannot read {}", file.string());
    std::ostringstream content;
    content << in.rdbuf();
    return std::move(content).str();
}

void writeFile(const fs::path& file, std::string_view content) {
    std::ofstream out(file, std::ios::binary);
    out << content;
    // Buffered output may fail only when flushed, so the file is closed before the check.
    out.close();
    if (!out) fail("cannot write {}", file.string());
}

std::vector<fs::path> filesIn(const fs::path& folder, std::string_view extension) {
    std::vector<fs::path> files;
    if (!fs::is_directory(folder)) return files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file() && entry.path().extension() == extension) files.push_back(entry);
    }
    // Directory order is unspecified; sorting gives the same list on every run.
    std::ranges::sort(files);
    return files;
}

std::string trimmed(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n";
    const size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    // A non-blank exists here, so the second search succeeds: "  ab " has its first at 2 and last
    // at 3, giving 2 characters.
    return std::string(text.substr(first, text.find_last_not_of(kBlanks) + 1 - first));
}

std::vector<std::string> split(std::string_view text, char separator) {
    std::vector<std::string> parts;
    std::istringstream in{std::string(text)};
    for (std::string part; std::getline(in, part, separator);) {
        part = trimmed(part);
        if (!part.empty()) parts.push_back(part);
    }
    return parts;
}

long lineAt(std::string_view text, std::ptrdiff_t offset) {
    return 1 + std::ranges::count(text.substr(0, static_cast<size_t>(offset)), '\n');
}

}  // namespace bake

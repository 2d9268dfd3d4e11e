#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <variant>

namespace zembrolia {

/// Ints and flags by key, kept in a JSON file that is replaced whole on every change.
class SettingsStore {
public:
    using Value = std::variant<bool, int>;

    /// With an empty path nothing is stored.
    explicit SettingsStore(std::filesystem::path file) : file_(std::move(file)) {}

    /// A file that cannot be read at all is reported and kept aside, and the store starts empty.
    /// A value that is neither a flag nor an int is reported and left out; the others are kept.
    void load();
    int get(const std::string& key) const;
    void set(const std::string& key, Value value);

private:
    bool parse();
    bool save() const;

    std::filesystem::path file_;
    std::map<std::string, Value> values_;
    bool isSaved_ = true;
};

}  // namespace zembrolia

#include "platform/settings_store.h"

#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>

#include "platform/services.h"

namespace zembrolia {
namespace {

namespace fs = std::filesystem;

fs::path withSuffix(fs::path file, const char* suffix) {
    return file += suffix;
}

bool fitsInt(const nlohmann::json& value) {
    using Limits = std::numeric_limits<int>;
    return value.is_number_integer() && value.get<double>() >= Limits::min() && value.get<double>() <= Limits::max();
}

/// Enough of a key or value to recognise it, quoted and escaped so that it stays on one line of plain text.
/// A list or an object is only named: written out, one nested deep enough would overflow the stack.
std::string shown(const nlohmann::json& value) {
    constexpr std::size_t kLongest = 40;
    if (value.is_structured()) return std::string("an ") + value.type_name();
    std::string text = value.dump(-1, ' ', /*ensure_ascii=*/true);
    if (text.size() > kLongest) text = text.substr(0, kLongest) + "...";
    return text;
}

}  // namespace

void SettingsStore::load() {
    std::error_code error;
    if (!fs::is_regular_file(file_, error) || parse()) return;
    values_.clear();
    const fs::path aside = withSuffix(file_, ".damaged");
    fs::rename(file_, aside, error);
    reportProblem("cannot read the settings in " + file_.string() + "; starting afresh" +
                  (error ? "" : ", the old file is kept as " + aside.string()));
}

/// Only a file that is not one JSON object is damaged as a whole; a single bad value leaves the others standing.
bool SettingsStore::parse() {
    std::ifstream stream(file_);
    const auto document = nlohmann::json::parse(stream, nullptr, /*allow_exceptions=*/false);
    if (!document.is_object()) return false;
    for (const auto& [key, value] : document.items()) {
        if (value.is_boolean()) {
            values_[key] = value.get<bool>();
        } else if (fitsInt(value)) {
            values_[key] = value.get<int>();
        } else {
            reportProblem("the setting " + shown(key) + " in " + file_.string() + " is " + shown(value) +
                          ", neither a flag nor a whole number; it reads as unset");
        }
    }
    return true;
}

int SettingsStore::get(const std::string& key) const {
    const auto entry = values_.find(key);
    return entry == values_.end() ? 0 : std::visit([](auto value) -> int { return value; }, entry->second);
}

void SettingsStore::set(const std::string& key, Value value) {
    const auto entry = values_.find(key);
    if (isSaved_ && entry != values_.end() && entry->second == value) return;
    values_[key] = value;
    isSaved_ = file_.empty() || save();
    if (!isSaved_) reportProblem("cannot save the settings to " + file_.string());
}

/// Writes beside the file and renames, so that being killed leaves the old values or the new.
bool SettingsStore::save() const {
    auto document = nlohmann::json::object();
    for (const auto& [key, value] : values_) {
        std::visit([&, &name = key](auto plain) { document[name] = plain; }, value);
    }

    std::error_code error;
    if (file_.has_parent_path()) fs::create_directories(file_.parent_path(), error);
    const fs::path fresh = withSuffix(file_, ".new");
    std::ofstream stream(fresh);
    stream << document.dump(2) << '\n';
    stream.close();
    if (!stream) return false;
    fs::rename(fresh, file_, error);
    return !error;
}

}  // namespace zembrolia

#pragma once

#include <fmt/format.h>

#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace bake {

namespace fs = std::filesystem;

/// One output file and how to make it.
struct Job {
    std::string name;    ///< Path below the output folder.
    std::string origin;  ///< Source file and line, for messages.
    std::string recipe;  ///< All that the output depends on; it is made again when this changes.
    std::function<void(const fs::path& file)> make;
};

/// Everything the sources ask for, and what is wrong with them.
struct Plan {
    std::vector<Job> jobs;
    std::vector<std::string> errors;

    /// Runs `step`; if it fails, notes the fault as lying in `place` and carries on.
    void attempt(const std::string& place, const std::function<void()>& step) {
        try {
            step();
        } catch (const std::exception& fault) {
            errors.push_back(place + ": " + fault.what());
        }
    }
};

template <typename... Args>
[[noreturn]] void fail(fmt::format_string<Args...> message, Args&&... args) {
    throw std::runtime_error(fmt::format(message, std::forward<Args>(args)...));
}

}  // namespace bake

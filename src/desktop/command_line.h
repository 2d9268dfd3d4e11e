#pragma once

#include <filesystem>
#include <optional>

#include "library/game.h"

namespace zembrolia {

struct CommandLine {
    std::optional<NamedScene> scene;
    std::filesystem::path assets;
    std::filesystem::path settings;
    bool rewards = false;
};

/// Gives nothing when it has printed the help. Throws `std::runtime_error`, with a line for the
/// user, when the game cannot start this way.
std::optional<CommandLine> readCommandLine(int argc, char** argv);

}  // namespace zembrolia

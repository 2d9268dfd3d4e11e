#pragma once

#include <filesystem>

namespace zembrolia::sdl {

/// Where the running program lies.
std::filesystem::path programFolder();
/// The user's data folder for a program, made if need be; empty if it cannot be.
std::filesystem::path dataFolder(const char* program);

}  // namespace zembrolia::sdl

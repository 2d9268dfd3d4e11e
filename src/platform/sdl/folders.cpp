/*
 * Asks SDL for the program's and the user's folders and frees the strings it hands over, turning
 * null into an empty path.
 */
#include "platform/sdl/folders.h"

#include <SDL.h>

#include "platform/sdl/owned.h"

namespace zembrolia::sdl {
namespace {

std::filesystem::path take(char* path) {
    const Owned<char, SDL_free> owned(path);
    return path ? path : "";
}

}  // namespace

std::filesystem::path programFolder() {
    return take(SDL_GetBasePath());
}

std::filesystem::path dataFolder(const char* program) {
    return take(SDL_GetPrefPath("", program));
}

}  // namespace zembrolia::sdl

/*
 * Saves frames of a scene as it is played, with one counter shared by steps and the pictures
 * between them, so the file names keep the order of play.
 */
#include "cooks/gallery.h"

#include <fmt/format.h>

#include <cstdlib>

namespace zembrolia {
namespace {

constexpr int kRepeatsTaken = 2;
constexpr double kSecondsBetween = 1.1;

}  // namespace

Gallery::Gallery(Headless& game, std::string_view scene) : game_(game) {
    if (const char* folder = std::getenv("ZEMBROLIA_GALLERY")) folder_ = std::filesystem::path(folder) / scene;
}

void Gallery::step(const std::string& name) {
    if (folder_.empty()) return;
    // The third step of one name gives 3 > 2, which also silences meanwhile() until a step with a
    // less used name comes.
    isRepeating_ = ++timesTaken_[name] > kRepeatsTaken;
    if (!isRepeating_) save(name);
}

void Gallery::meanwhile() {
    if (!folder_.empty() && !isRepeating_ && game_.now() - lastTaken_ >= kSecondsBetween) save("meanwhile");
}

void Gallery::save(const std::string& name) {
    game_.saveFrame(folder_ / fmt::format("{:03} {}.png", ++count_, name));
    // Steps restart this wait too, so meanwhile() holds off for 1.1 s after either kind of
    // picture.
    lastTaken_ = game_.now();
}

}  // namespace zembrolia

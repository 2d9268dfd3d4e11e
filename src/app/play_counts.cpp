/*
 * Keeps the starts of each level in the settings, under keys such as "LevelPlay3", with a copy in
 * `LevelValue`.
 */
#include "app/play_counts.h"

#include <algorithm>
#include <limits>
#include <string>

#include "app/state.h"
#include "platform/services.h"

namespace zembrolia {
namespace {

std::string playCountKey(int level) {
    return "LevelPlay" + std::to_string(level);
}

}  // namespace

void loadPlayCounts() {
    for (int level = 1; level <= MaxLevel; ++level) LevelValue[level] = settings::getInt(playCountKey(level));
}

// Adds to the stored count, not to `LevelValue`, so loadPlayCounts() need not have run.
void countLevelStart(int level) {
    const std::string key = playCountKey(level);
    // A damaged settings file can hold any number.
    LevelValue[level] = std::min(settings::getInt(key), std::numeric_limits<int>::max() - 1) + 1;
    settings::setInt(key, LevelValue[level]);
}

}  // namespace zembrolia

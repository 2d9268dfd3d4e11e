#pragma once

namespace zembrolia {

/// Reads into `LevelValue` how often each level has been started.
void loadPlayCounts();
/// Counts one more start of the level, in the store and in `LevelValue`.
void countLevelStart(int level);

}  // namespace zembrolia

#pragma once

#include <ostream>

#include "bake/plan.h"

namespace bake {

struct Options {
    fs::path assets;
    fs::path output;
    std::string onlyScene;  ///< If set, just this scene's pictures are baked and nothing is removed.
};

struct Report {
    int baked = 0;
    int removed = 0;
    std::vector<std::string> errors;
};

/// Brings the output folder up to date with the assets. A faulty source does not hold up the sound ones.
Report bakeAssets(const Options& options, std::ostream& progress);

}  // namespace bake

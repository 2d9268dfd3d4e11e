#pragma once

#include "bake/plan.h"

namespace bake {

using Words = std::vector<std::string>;

/// A temporary folder in which external programs work.
class Workshop {
public:
    Workshop();
    ~Workshop();
    Workshop(const Workshop&) = delete;
    Workshop& operator=(const Workshop&) = delete;

    std::string file(const std::string& name) const { return folder / name; }

    /// Runs a program, without a shell, and returns what it printed. Fails with that text if the program does.
    std::string run(Words command) const;

private:
    fs::path folder;
};

}  // namespace bake

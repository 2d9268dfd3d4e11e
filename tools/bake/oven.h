#pragma once

#include <map>
#include <ostream>

#include "bake/plan.h"

namespace bake {

/// An output folder, with a ledger of what was baked into it from which recipe.
class Oven {
public:
    explicit Oven(const fs::path& output);

    /// Runs, in parallel, the jobs whose output is missing or out of date, and returns how many succeeded.
    /// An output appears whole or not at all. Failures are added to the plan's errors.
    int bake(Plan& plan, std::ostream& progress);

    /// Deletes what was baked earlier and is not in the plan, and returns how many files that was.
    int removeLeftovers(const Plan& plan);

private:
    bool isFresh(const Job& job) const;
    void replace(const std::string& name, const std::function<void(const fs::path&)>& make) const;
    void saveLedger() const;

    fs::path folder;
    std::map<std::string, std::string> fingerprints;
};

}  // namespace bake

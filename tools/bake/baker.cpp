#include "bake/baker.h"

#include <algorithm>
#include <utility>

#include "bake/copies.h"
#include "bake/oven.h"
#include "bake/pictures.h"
#include "bake/sounds.h"

namespace bake {
namespace {

/// Drops the jobs whose name is taken already, or would lead out of the output folder.
void checkNames(Plan& plan) {
    std::map<std::string, std::string> origins;
    for (Job& job : std::exchange(plan.jobs, {})) {
        plan.attempt(job.origin + ": " + job.name, [&] {
            const fs::path path = job.name;
            if (path.is_absolute() || std::count(path.begin(), path.end(), "..") > 0) fail("not a usable file name");
            const auto [first, isNew] = origins.emplace(job.name, job.origin);
            if (!isNew) fail("already defined at {}", first->second);
            plan.jobs.push_back(std::move(job));
        });
    }
}

}  // namespace

Report bakeAssets(const Options& options, std::ostream& progress) {
    const bool everything = options.onlyScene.empty();
    Plan plan;
    if (everything) {
        planCopies(options.assets, plan);
        planSounds(options.assets / "sounds", plan);
    }
    planPictures(options.assets / "art", options.onlyScene, plan);
    checkNames(plan);

    Oven oven(options.output);
    Report report;
    // A faulty source leaves its outputs out of the plan, which does not make them leftovers.
    if (everything && plan.errors.empty()) report.removed = oven.removeLeftovers(plan);
    report.baked = oven.bake(plan, progress);
    report.errors = std::move(plan.errors);
    return report;
}

}  // namespace bake

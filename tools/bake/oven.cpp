/*
 * Brings an output folder up to date by comparing each job's recipe with a ledger kept in that
 * folder. The constructor loads the ledger, `bake` runs the stale jobs on several threads and
 * records which succeeded, and `removeLeftovers` deletes what no job names any more. The workers
 * share the fingerprints, the plan's errors and the progress stream, and touch them only under a
 * lock.
 */
#include "bake/oven.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <fstream>
#include <mutex>
#include <set>
#include <thread>

#include "bake/files.h"

namespace bake {
namespace {

const std::string kLedger = ".baked";

/// Raise this when the baker makes something different from an unchanged recipe.
constexpr int kBakerVersion = 1;

constexpr size_t kProgressLines = 10;

// The result holds no space, which the ledger relies on to tell it from the name.
std::string fingerprintOf(const Job& job) {
    return fmt::format("{}-{:016x}", kBakerVersion, std::hash<std::string>{}(job.recipe));
}

void inParallel(const std::vector<const Job*>& jobs, const std::function<void(const Job&)>& work) {
    // Workers draw the next index from this counter until none is left. It is declared before the
    // threads because they are joined when `workers` is destroyed. `work` must not throw, as that
    // would end the program.
    std::atomic<size_t> next = 0;
    std::vector<std::jthread> workers;
    while (workers.size() < std::min<size_t>(jobs.size(), std::max(1u, std::thread::hardware_concurrency()))) {
        workers.emplace_back([&] {
            for (size_t index = next++; index < jobs.size(); index = next++) work(*jobs[index]);
        });
    }
}

}  // namespace

Oven::Oven(const fs::path& output) : folder(fs::absolute(output)) {
    fs::create_directories(folder);
    std::ifstream ledger(folder / kLedger);
    // A name runs to the end of its line and may hold spaces. Without a ledger the map stays empty
    // and all jobs are due.
    for (std::string fingerprint, name; std::getline(ledger, fingerprint, ' ') && std::getline(ledger, name);) {
        fingerprints[name] = fingerprint;
    }
}

int Oven::bake(Plan& plan, std::ostream& progress) {
    std::vector<const Job*> due;
    for (const Job& job : plan.jobs) {
        if (!isFresh(job)) due.push_back(&job);
    }
    if (due.empty()) return 0;

    // If this run is cut short, the ledger must not vouch for a file that has been replaced since.
    for (const Job* job : due) fingerprints[job->name] = "unfinished";
    saveLedger();

    std::mutex mutex;
    size_t finished = 0;
    int baked = 0;
    inParallel(due, [&](const Job& job) {
        // A plan of its own lets each worker collect its error without holding the lock while it
        // makes the file.
        Plan outcome;
        outcome.attempt(job.origin + ": " + job.name, [&] { replace(job.name, job.make); });

        const std::scoped_lock lock(mutex);
        if (outcome.errors.empty()) {
            fingerprints[job.name] = fingerprintOf(job);
            ++baked;
        } else {
            // The entry stays "unfinished", which matches no fingerprint, so the next run tries
            // again.
            plan.errors.push_back(outcome.errors.front());
        }
        // Prints about ten lines in all: of 25 jobs the 3rd, 5th, 8th, 10th and so on, and the
        // last one too.
        if (++finished * kProgressLines % due.size() < kProgressLines) {
            progress << fmt::format("bake: [{}/{}] {}", finished, due.size(), job.name) << std::endl;
        }
    });
    saveLedger();
    return baked;
}

int Oven::removeLeftovers(const Plan& plan) {
    std::set<std::string> wanted;
    for (const Job& job : plan.jobs) wanted.insert(job.name);
    const auto removed = std::erase_if(fingerprints, [&](const auto& entry) {
        if (wanted.contains(entry.first)) return false;
        // Only files known to the ledger are deleted; others in the folder are left alone.
        fs::remove(folder / entry.first);
        return true;
    });
    if (removed > 0) saveLedger();
    return static_cast<int>(removed);
}

bool Oven::isFresh(const Job& job) const {
    const auto known = fingerprints.find(job.name);
    return known != fingerprints.end() && known->second == fingerprintOf(job) && fs::exists(folder / job.name);
}

void Oven::replace(const std::string& name, const std::function<void(const fs::path&)>& make) const {
    const fs::path file = folder / name;
    // The draft lies beside its target, so that the rename stays within one file system, and bears
    // the process id, so that two runs do not share a draft.
    const fs::path draft = fmt::format("{}.{}.part", file.string(), getpid());
    fs::create_directories(file.parent_path());
    try {
        make(draft);
        fs::rename(draft, file);
    } catch (...) {
        fs::remove(draft);
        throw;
    }
}

void Oven::saveLedger() const {
    std::string lines;
    for (const auto& [name, fingerprint] : fingerprints) lines += fingerprint + ' ' + name + '\n';
    replace(kLedger, [&](const fs::path& file) { writeFile(file, lines); });
}

}  // namespace bake

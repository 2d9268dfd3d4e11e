/*
 * Gathers the pictures of a dish from the draw lists of its frames, then compares them with the
 * stored list or writes a new one. note() must run frame by frame before check(), which only reads
 * what was gathered.
 */
#include "cooks/shown_order.h"

#include <cstdlib>
#include <fstream>

#include "platform/engine.h"

namespace zembrolia {

void ShownOrder::note() {
    const DrawList& list = engine().draw();
    if (list.scenes.size() != 1) return;
    // The first frame with a single scene fixes which scene counts.
    if (!scene_) scene_ = list.scenes.front();
    if (list.scenes.front() != *scene_) return;
    for (const Quad& quad : list.quads) {
        const Picture& picture = *quad.picture;
        if (picture.text) continue;
        const auto [shown, isFirst] = lastShown_.try_emplace(picture.file);
        if (isFirst) files_.push_back(picture.file);
        // Each draw overwrites the count. If A, B and C come up in that order and A is last drawn
        // between B and C, A keeps 2.
        shown->second = files_.size();
    }
}

testing::AssertionResult ShownOrder::check() const {
    // With the variable set nothing is compared; the result tells just whether the file was
    // written.
    if (const char* folder = std::getenv("ZEMBROLIA_ORDER")) {
        std::ofstream list(std::filesystem::path(folder) / (dish_ + ".txt"));
        for (const std::string& file : files_) list << file << '\t' << lastShown_.at(file) << '\n';
        if (list.flush()) return testing::AssertionSuccess();
        return testing::AssertionFailure() << "could not write the order of " << dish_ << " in " << folder;
    }

    std::unordered_set<std::string> listed;
    std::ifstream list(engine().assets.path(dish_ + ".order"));
    // The name ends at the tab. A line without one is taken whole, since npos as a length runs to
    // the end.
    for (std::string line; std::getline(list, line);) listed.insert(line.substr(0, line.find('\t')));
    std::vector<std::string> missing;
    std::ranges::copy_if(files_, std::back_inserter(missing),
                         [&](const std::string& file) { return !listed.contains(file); });
    if (missing.empty()) return testing::AssertionSuccess();
    auto failure = testing::AssertionFailure()
                   << dish_ << " shows pictures that its order does not list; run scripts/order:";
    for (const std::string& file : missing) failure << ' ' << file;
    return failure;
}

}  // namespace zembrolia

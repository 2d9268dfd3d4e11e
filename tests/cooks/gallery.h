#pragma once

#include "support/headless.h"

namespace zembrolia {

/// Takes pictures of a scene being played, if scripts/gallery has asked for them by naming a
/// folder in ZEMBROLIA_GALLERY. Otherwise it does nothing.
class Gallery {
public:
    Gallery(Headless& game, std::string_view scene);

    /// The picture of a step, for the contact sheet. Repeats of one name soon stop being taken.
    void step(const std::string& name);
    /// A picture of what happens between steps, unless the last was taken only just now.
    void meanwhile();

private:
    void save(const std::string& name);

    Headless& game_;
    std::filesystem::path folder_;
    std::map<std::string, int> timesTaken_;
    bool isRepeating_ = false;
    int count_ = 0;
    double lastTaken_ = 0;
};

}  // namespace zembrolia

#pragma once

#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/particle_file.h"
#include "platform/picture.h"

namespace zembrolia {

/// What is known about the baked files, read once each. A bad file is reported and gets a stand-in.
class Assets {
public:
    explicit Assets(std::filesystem::path folder) : folder_(std::move(folder)) {}

    std::filesystem::path path(const std::string& file) const { return folder_ / file; }
    /// Reads only the image's size. The picture is noted as wanted soon, see `takeWantedImages`.
    const Picture& image(const std::string& file);
    /// The images asked for since this was last called, once each, in the order they were first asked
    /// for. A scene asks for all of its images as it builds its nodes, the hidden ones too, so that
    /// whoever draws can decode them before they are first shown.
    std::vector<const Picture*> takeWantedImages();
    /// For a dish that has just been built, puts what it asks for in the order of need: first the
    /// pictures it shows as its cook makes it, in the order in which it first shows them (`<dish>.order`),
    /// then the rest of what it asked for as it was built, then every other picture baked from these
    /// folders (`<folder>.pictures`), the smallest first, for what a child may do beside the cook. Those
    /// it first shows in play, by `setImage` or a node made then, are so decoded ahead as well. A list
    /// that is missing asks for nothing.
    void askAheadFor(std::string_view dish, std::initializer_list<std::string_view> folders);
    /// For a picture on the order of the dish built last, how many of the order's pictures its cook had
    /// first shown when it last showed this one; once more have been shown, the dish has done with it.
    std::optional<std::size_t> lastShownAt(const Picture& picture) const;
    const ParticleFile& particles(const std::string& file);
    std::uint64_t newPictureId() { return ++lastPictureId_; }

private:
    std::filesystem::path folder_;
    const Picture& known(const std::string& file);
    void want(const Picture& picture);

    std::unordered_map<std::string, Picture> images_;
    std::unordered_map<std::string, ParticleFile> particles_;
    std::vector<const Picture*> wanted_;
    std::unordered_set<const Picture*> isWanted_;
    std::unordered_map<const Picture*, std::size_t> lastShownAt_;
    std::uint64_t lastPictureId_ = 0;
};

/// The line by which every part of the layer reports a bad file, so that it is logged only once.
void reportBadFile(const std::string& file);

}  // namespace zembrolia

/*
 * Keeps what is known about pictures and particle files, and a queue of the pictures to be decoded
 * soon. `known` reads a picture's size on first use and remembers it; `image` also puts the
 * picture in the queue, which `takeWantedImages` hands over and empties. `askAheadFor` takes the
 * queue back and refills it in a better order. The queue and the showing counts hold pointers into
 * the picture map, so its entries have to stay where they are.
 */
#include "platform/assets.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <utility>

#include "platform/services.h"

namespace zembrolia {
namespace {

constexpr Size kStandInSize{64, 64};

/// A PNG file begins with its signature and a header chunk that holds the width and the height.
std::optional<Size> readPngSize(const std::filesystem::path& path) {
    // The length is given because the text contains zero bytes, at which it would otherwise end.
    // The width and the height follow as four bytes each, hence the 8 more that are read.
    constexpr std::string_view kOpening{"\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16};
    std::string head(kOpening.size() + 8, '\0');
    if (!std::ifstream(path, std::ios::binary).read(head.data(), std::ssize(head)) || !head.starts_with(kOpening)) {
        return {};
    }
    const auto numberAt = [&](std::size_t offset) {
        double number = 0;
        // The highest byte comes first: 0, 0, 2, 128 gives 2 * 256 + 128 = 640. Without the cast,
        // bytes from 128 up would be negative wherever `char` is signed.
        for (const char byte : head.substr(offset, 4)) number = number * 256 + static_cast<unsigned char>(byte);
        return number;
    };
    const Size size{numberAt(kOpening.size()), numberAt(kOpening.size() + 4)};
    // A size of zero or one beyond the limit counts as a damaged file.
    if (std::min(size.width, size.height) < 1 || std::max(size.width, size.height) > kLongestImageSide) return {};
    return size;
}

}  // namespace

const Picture& Assets::known(const std::string& file) {
    const auto [entry, isNew] = images_.try_emplace(file);
    if (isNew) {
        const std::optional<Size> size = readPngSize(path(file));
        if (!size) reportBadFile(file);
        entry->second = {.id = newPictureId(), .size = size.value_or(kStandInSize), .file = file};
    }
    return entry->second;
}

const Picture& Assets::image(const std::string& file) {
    const Picture& picture = known(file);
    want(picture);
    return picture;
}

void Assets::want(const Picture& picture) {
    // The set keeps a picture from being queued twice, and the vector keeps the order of first
    // asking.
    if (isWanted_.insert(&picture).second) wanted_.push_back(&picture);
}

std::vector<const Picture*> Assets::takeWantedImages() {
    // The set has to be emptied along with the queue, or a picture could not be asked for again.
    isWanted_.clear();
    return std::exchange(wanted_, {});
}

void Assets::askAheadFor(std::string_view dish, std::initializer_list<std::string_view> folders) {
    // A line is a file's name, and may go on after a tab with the count of the order's pictures shown
    // by its last showing.
    lastShownAt_.clear();
    const auto listed = [this](const std::string& list) {
        std::vector<std::pair<const Picture*, std::optional<std::size_t>>> pictures;
        std::ifstream lines(path(list));
        for (std::string line; std::getline(lines, line);) {
            const std::size_t tab = line.find('\t');
            std::optional<std::size_t> count;
            if (tab != std::string::npos) {
                std::size_t number = 0;
                const char* digits = line.data() + tab + 1;
                // A tab without a readable number after it leaves the count empty, and the picture
                // is still listed.
                if (std::from_chars(digits, line.data() + line.size(), number).ec == std::errc{}) count = number;
            }
            // `known` rather than `image`, so that reading a list does not queue its pictures in
            // the list's order.
            pictures.emplace_back(&known(line.substr(0, tab)), count);
        }
        return pictures;
    };
    const auto want = [this](const Picture* picture) { this->want(*picture); };

    // Empties the queue so that the order list can go first. If building asked for a, b, c and the
    // order is c, a, the queue becomes c, a, b, as `want` skips those already in it.
    const std::vector<const Picture*> built = takeWantedImages();
    for (const auto& [picture, count] : listed(std::string(dish) + ".order")) {
        want(picture);
        if (count) lastShownAt_[picture] = *count;
    }
    std::ranges::for_each(built, want);
    std::vector<const Picture*> rest;
    for (const std::string_view folder : folders) {
        for (const auto& [picture, count] : listed(std::string(folder) + ".pictures")) rest.push_back(picture);
    }
    // Smallest area first; pictures of equal area keep the order of their lists.
    std::ranges::stable_sort(rest, {},
                             [](const Picture* picture) { return picture->size.width * picture->size.height; });
    std::ranges::for_each(rest, want);
}

std::optional<std::size_t> Assets::lastShownAt(const Picture& picture) const {
    // Empty for a picture that is not on the current order, or is listed there without a count.
    if (const auto known = lastShownAt_.find(&picture); known != lastShownAt_.end()) return known->second;
    return {};
}

const ParticleFile& Assets::particles(const std::string& file) {
    const auto [entry, isNew] = particles_.try_emplace(file);
    if (isNew) {
        const std::optional<ParticleFile> read = readParticleFile(path(file));
        if (!read) reportBadFile(file);
        // A failed read is remembered as an empty `ParticleFile`, so the file is not tried or
        // reported again.
        entry->second = read.value_or(ParticleFile{});
    }
    return entry->second;
}

void reportBadFile(const std::string& file) {
    reportProblem("missing or damaged file: " + file);
}

}  // namespace zembrolia

/*
 * Turns a JSON skeleton and a plain text atlas into structures that can be used without further
 * checks. Damage anywhere makes the whole file count as missing. A skeleton may be laid over a
 * base file before it is read, and names of bones and slots become indices on the way. `serves`
 * then checks that the two files fit together.
 */
#include "platform/skeleton_file.h"

#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace zembrolia {
namespace {

using Json = nlohmann::ordered_json;
using Indices = std::map<std::string, std::size_t>;

// No real file comes near these; they keep a garbled one from overflowing a sum or the stack.
constexpr double kLargestNumber = 10'000;
constexpr int kDeepestNesting = 16;

/// Gives something other than an object if the file is not sound.
Json parse(const std::filesystem::path& path) {
    if (std::error_code error; !std::filesystem::is_regular_file(path, error)) return {};
    bool isTooDeep = false;
    const auto watchDepth = [&](int depth, Json::parse_event_t, Json&) {
        isTooDeep |= depth > kDeepestNesting;
        return !isTooDeep;
    };
    // A syntax error gives a discarded value instead of an exception. It has no members, so the
    // reader finds no slots and gives nothing.
    Json json = Json::parse(std::ifstream(path), watchDepth, /*allow_exceptions=*/false, /*ignore_comments=*/true);
    // Once the nesting is too deep the callback drops values, so what is left has holes and must
    // not be used.
    return isTooDeep ? Json{} : json;
}

/// Reads on past whatever is wrong, and remembers that something was.
class SkeletonReader {
public:
    std::optional<SkeletonFile> read(const Json& json) {
        // The order matters, as a name is looked up among what has been read so far.
        // `ordered_json` keeps the file's order, which becomes the order of the bones and of
        // drawing.
        for (const auto& [name, bone] : members(json, "bones").items()) addBone(name, bone);
        for (const auto& [name, slot] : members(json, "slots").items()) addSlot(name, slot);
        for (const auto& [name, animation] : members(json, "animations").items()) addAnimation(name, animation);
        if (!isSound_ || file_.slots.empty()) return {};
        return file_;
    }

private:
    void addBone(const std::string& name, const Json& json) {
        SkeletonFile::Bone bone;
        expect(json.is_object());
        if (json.contains("parent")) bone.parent = indexOf(bones_, get<std::string>(json["parent"]));
        if (json.contains("at")) bone.at = get<Vec2>(json["at"]);
        if (json.contains("rotation")) bone.rotation = get<double>(json["rotation"]);
        if (json.contains("scale")) bone.scale = get<Vec2>(json["scale"]);
        // Entered only after the parent was looked up, so a bone cannot be its own parent or hang
        // on a later one.
        bones_[name] = file_.bones.size();
        file_.bones.push_back(bone);
    }

    void addSlot(const std::string& name, const Json& json) {
        if (!expect(json.contains("bone") && json.contains("image"))) return;
        slots_[name] = file_.slots.size();
        file_.slots.push_back({indexOf(bones_, get<std::string>(json["bone"])), get<std::string>(json["image"])});
    }

    void addAnimation(const std::string& name, const Json& json) {
        const double seconds = json.contains("seconds") ? get<double>(json["seconds"]) : 0;
        // `Skeleton::tick` takes a remainder by this length, so it must not be 0, which a missing
        // one gives.
        expect(seconds > 0);
        file_.animations[name] = {.seconds = seconds,
                                  .rotate = channels<double>(members(json, "rotate"), bones_),
                                  .move = channels<Vec2>(members(json, "move"), bones_),
                                  .scale = channels<Vec2>(members(json, "scale"), bones_),
                                  .show = channels<std::string>(members(json, "show"), slots_)};
    }

    template <class Value>
    SkeletonFile::Channels<Value> channels(const Json& json, const Indices& targets) {
        SkeletonFile::Channels<Value> channels;
        for (const auto& [target, keys] : json.items()) {
            // An empty list is refused because `keyAt` needs at least one key.
            if (!expect(keys.is_array() && !keys.empty())) continue;
            for (const Json& key : keys) {
                // The map sorts the keys by time, and of two at the same time the later entry
                // stays: [[1, 5], [0, 0], [1, 7]] gives 0 at time 0 and 7 at time 1.
                if (expect(isPair(key))) channels[indexOf(targets, target)][get<double>(key[0])] = get<Value>(key[1]);
            }
        }
        return channels;
    }

    template <class Value>
    Value get(const Json& json) {
        if constexpr (std::is_same_v<Value, Vec2>) {
            if (expect(isPair(json))) return {get<double>(json[0]), get<double>(json[1])};
        } else if constexpr (std::is_same_v<Value, double>) {
            if (expect(json.is_number() && std::abs(json.get<double>()) <= kLargestNumber)) return json.get<double>();
        } else {
            if (expect(json.is_string())) return json.get<std::string>();
        }
        return {};
    }

    /// An object that may be left out.
    const Json& members(const Json& json, const char* name) {
        // Static, because callers loop over the returned reference.
        static const Json none = Json::object();
        return json.contains(name) && expect(json[name].is_object()) ? json[name] : none;
    }

    std::size_t indexOf(const Indices& indices, const std::string& name) {
        // The 0 for an unknown name only lets reading go on; the failed check already makes `read`
        // give nothing.
        return expect(indices.contains(name)) ? indices.at(name) : 0;
    }

    static bool isPair(const Json& json) { return json.is_array() && json.size() == 2; }

    bool expect(bool condition) {
        isSound_ &= condition;
        return condition;
    }

    SkeletonFile file_;
    Indices bones_;
    Indices slots_;
    bool isSound_ = true;
};

}  // namespace

std::optional<SkeletonFile> readSkeletonFile(const std::filesystem::path& path) {
    const Json own = parse(path);
    if (!own.contains("basedOn")) return SkeletonReader().read(own);
    if (!own["basedOn"].is_string()) return {};

    const std::filesystem::path baseName = own["basedOn"].get<std::string>();
    // Only the file name counts, so the base is looked for beside this file: `a/b.json` is read as
    // `b.json`.
    Json merged = parse(path.parent_path() / baseName.filename());
    if (!merged.is_object()) return {};
    // Objects merge member by member, null removes a member, and lists of keys are replaced whole.
    // New bones land after those of the base, so they can hang on them. A `basedOn` in the base is
    // not followed.
    merged.merge_patch(own);
    return SkeletonReader().read(merged);
}

std::optional<AtlasFile> readAtlasFile(const std::filesystem::path& path) {
    AtlasFile atlas;
    std::ifstream file(path);
    for (std::string line; std::getline(file, line);) {
        if (file.eof()) return {};  // A line without its end may have lost digits.
        std::istringstream words(line);
        std::string name;
        if (!(words >> name) || name.starts_with('#')) continue;
        if (atlas.picture.empty()) {
            atlas.picture = name;
        } else {
            // A name given twice keeps the later line.
            auto& [area, pivot] = atlas.regions[name];
            if (!(words >> area.x >> area.y >> area.width >> area.height >> pivot.x >> pivot.y)) return {};
            if (!area.contains(pivot)) return {};
        }
        if (std::string extra; words >> extra) return {};
    }
    // Also catches a file that could not be opened, since the loop then reads no line.
    if (atlas.regions.empty()) return {};
    return atlas;
}

bool serves(const AtlasFile& atlas, Size picture, const SkeletonFile& skeleton) {
    const auto isThere = [&](const std::string& image) {
        const auto region = atlas.regions.find(image);
        // An empty name shows nothing and so needs no region.
        if (region == atlas.regions.end()) return image.empty();
        const Rect& area = region->second.area;
        return area.x >= 0 && area.y >= 0 && area.right() <= picture.width && area.top() <= picture.height;
    };
    // Images that only an animation shows are checked too, since `paint` looks them up with `at`.
    for (const auto& [name, animation] : skeleton.animations) {
        for (const auto& [slot, keys] : animation.show) {
            if (!std::ranges::all_of(keys, isThere, [](const auto& key) { return key.second; })) return false;
        }
    }
    return std::ranges::all_of(skeleton.slots, isThere, &SkeletonFile::Slot::image);
}

}  // namespace zembrolia

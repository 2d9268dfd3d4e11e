#pragma once

// The two files of a skeleton; `assets/README.md` explains them.

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/geometry.h"

namespace zembrolia {

/// The bones of a figure, the images that hang on them, and how they move.
struct SkeletonFile {
    struct Bone {
        std::optional<std::size_t> parent;  ///< Always an earlier bone.
        Vec2 at;
        double rotation = 0;
        Vec2 scale{1, 1};
    };
    struct Slot {
        std::size_t bone = 0;
        std::string image;  ///< A region of the atlas; empty for none.
    };

    /// Values by their times; never empty.
    template <class Value>
    using Keys = std::map<double, Value>;
    /// The keys of each bone or slot that has some, by its index.
    template <class Value>
    using Channels = std::map<std::size_t, Keys<Value>>;

    struct Animation {
        double seconds = 0;
        Channels<double> rotate;
        Channels<Vec2> move;
        Channels<Vec2> scale;
        Channels<std::string> show;
    };

    std::vector<Bone> bones;
    std::vector<Slot> slots;  ///< Back to front.
    std::map<std::string, Animation> animations;
};

/// The named regions of one picture.
struct AtlasFile {
    struct Region {
        Rect area;   ///< In pixels from the picture's top left corner, y down, as it is drawn.
        Vec2 pivot;  ///< Likewise; the point that sits on the bone.
    };

    std::string picture;
    std::map<std::string, Region> regions;
};

// Both give nothing for a missing or damaged file.
std::optional<SkeletonFile> readSkeletonFile(const std::filesystem::path& path);
std::optional<AtlasFile> readAtlasFile(const std::filesystem::path& path);

/// Whether the atlas has every image that the skeleton can show, and each lies on a picture of this size.
bool serves(const AtlasFile& atlas, Size picture, const SkeletonFile& skeleton);

}  // namespace zembrolia

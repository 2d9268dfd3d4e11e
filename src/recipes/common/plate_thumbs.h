#pragma once

#include "platform/platform.h"
#include "recipes/common/numbered.h"

namespace zembrolia {

inline constexpr int kPlateCount = 10;

struct ThumbStyle {
    const char* images = "dish_thume_{}_pani_puri.png";
    int z = 3;
    double scale = 0;
    bool hidden = false;
};

/// The ten plates to choose from, in two pages that share five places. Once the ad SDK has a video
/// to show, all but two carry a lock until the child has watched one in this dish.
class PlateThumbs {
public:
    /// `plateKey` is the setting that remembers the unlock.
    PlateThumbs(Node& parent, std::string plateKey, const ThumbStyle& style = {});

    static Vec2 placeOf(int plate);

    Sprite* operator[](int plate) const { return thumbs_[plate]; }
    auto begin() const { return thumbs_.begin(); }
    auto end() const { return thumbs_.end(); }
    /// The page that a panel opens on, which has the two free plates at its top.
    std::span<Sprite* const> firstPage() const { return thumbs_.range(6, 10); }
    std::span<Sprite* const> secondPage() const { return thumbs_.range(1, 5); }

    /// The lowest-numbered visible plate under the touch, or 0.
    int plateAt(Vec2 touch) const;
    bool isLocked(int plate) const { return plateLocks_[plate]->isVisible(); }
    void unlockAll();

private:
    std::string plateKey_;
    Numbered<Sprite*, kPlateCount> thumbs_;
    Numbered<Sprite*, kPlateCount> plateLocks_;
};

}  // namespace zembrolia

/*
 * Sets out ten plate thumbnails and hangs a lock badge on each as its child. The badges start
 * visible or hidden by `LockManage` and a saved setting. After that a badge's visibility is itself
 * the lock state, so there is no second flag to keep in step.
 */
#include "recipes/common/plate_thumbs.h"

#include "app/state.h"
#include "recipes/common/motions.h"

namespace zembrolia {

PlateThumbs::PlateThumbs(Node& parent, std::string plateKey, const ThumbStyle& style) : plateKey_(std::move(plateKey)) {
    const bool hasLocks = LockManage && !settings::getBool(plateKey_);
    for (int plate = 1; plate <= kPlateCount; ++plate) {
        const bool isFree = !hasLocks || plate == 7 || plate == 8;
        thumbs_[plate] =
            parent.sprite(numbered(style.images, plate),
                          {.at = placeOf(plate), .z = style.z, .scale = style.scale, .hidden = style.hidden});
        plateLocks_[plate] = thumbs_[plate]->sprite("Watch_AD_Button-Thumb.png",
                                                    {.at = {55.267071, 11.264175}, .scale = 0.8, .hidden = isFree});
    }
}

Vec2 PlateThumbs::placeOf(int plate) {
    // Plates 1 and 7 both get 550, so their pages must not be visible together, or `plateAt`
    // answers 1 for both.
    static constexpr Numbered<double, kPlateCount> kRows{550, 460, 370, 280, 190, 280, 550, 460, 190, 370};
    return {896, kRows[plate]};
}

int PlateThumbs::plateAt(Vec2 touch) const {
    for (int plate = 1; plate <= kPlateCount; ++plate) {
        if (thumbs_[plate]->isVisible() && thumbs_[plate]->contains(touch)) return plate;
    }
    return 0;
}

// The saved flag makes the next set built with this key start unlocked.
void PlateThumbs::unlockAll() {
    setAllVisible(plateLocks_, false);
    settings::setBool(plateKey_, true);
}

}  // namespace zembrolia

#include "platform/skeleton.h"

#include <cmath>
#include <numbers>

#include "platform/engine.h"
#include "platform/services.h"

namespace zembrolia {
namespace {

/// The last key that has been reached, or the first while none has.
template <class Value>
auto keyAt(const SkeletonFile::Keys<Value>& keys, double time) {
    // A key exactly at `time` counts as reached. The map must not be empty, as the callers
    // dereference the result.
    const auto next = keys.upper_bound(time);
    return next == keys.begin() ? next : std::prev(next);
}

/// Eases out of each key and into the next, so that two or three keys make a swing.
template <class Value>
Value valueAt(const SkeletonFile::Keys<Value>& keys, double time) {
    const auto from = keyAt(keys, time);
    const auto to = std::next(from);
    if (to == keys.end() || time <= from->first) return from->second;
    const double share = (time - from->first) / (to->first - from->first);
    // Keys at 0 and 1 with the values 0 and 10 give 1.5625 at time 0.25, not 2.5.
    return from->second + (to->second - from->second) * (share * share * (3 - 2 * share));
}

// Scales first, then turns, then shifts. At 90 degrees the x axis points to (0, -1).
Transform toParentBone(const SkeletonFile::Bone& bone) {
    const double angle = bone.rotation * std::numbers::pi / 180;
    return {Vec2{std::cos(angle), -std::sin(angle)} * bone.scale.x,
            Vec2{std::sin(angle), std::cos(angle)} * bone.scale.y, bone.at};
}

}  // namespace

struct Skeleton::Pose {
    std::vector<SkeletonFile::Bone> bones;
    std::vector<SkeletonFile::Slot> slots;
};

Skeleton::Skeleton(const std::string& skeletonFile, const std::string& atlasFile) : name_(skeletonFile) {
    Assets& assets = engine().assets;
    std::optional<SkeletonFile> file = readSkeletonFile(assets.path(skeletonFile));
    std::optional<AtlasFile> atlas = readAtlasFile(assets.path(atlasFile));
    if (!file) {
        becomeStandIn(skeletonFile);
    } else if (!atlas || !serves(*atlas, assets.image(atlas->picture).size, *file)) {
        becomeStandIn(atlasFile);
    } else {
        file_ = std::move(*file);
        atlas_ = std::move(*atlas);
        picture_ = &assets.image(atlas_.picture);
        timeline().addTicker(*this);
    }
}

void Skeleton::becomeStandIn(const std::string& badFile) {
    reportBadFile(badFile);
    isStandIn_ = true;
    // The file is no image either, so it is drawn as any bad image is.
    picture_ = &engine().assets.image(badFile);
}

void Skeleton::setAnimation(int track, const std::string& name, Playback playback) {
    if (file_.animations.contains(name)) {
        // A new `Track` begins at time 0, even if the same animation was playing. Only names found
        // in the file get in, so `tick` and `pose` can use `at`.
        tracks_.insert_or_assign(track, Track{name, playback});
    } else if (!isStandIn_) {
        reportProblem(name_ + " has no animation " + name);
    }
}

std::string Skeleton::animation(int track) const {
    return tracks_.contains(track) ? tracks_.at(track).name : "";
}

bool Skeleton::tick(double seconds) {
    for (auto& [number, track] : tracks_) {
        const double length = file_.animations.at(track.name).seconds;
        const double time = track.time + seconds * timeScale_;
        // With a length of 2, 1.5 plus 0.75 gives 0.25 when looping and 2 when played once. A
        // finished track stays and still covers the lower ones.
        track.time = track.playback == Playback::Looping ? std::fmod(time, length) : std::min(time, length);
    }
    return true;
}

Skeleton::Pose Skeleton::pose() const {
    const std::vector<SkeletonFile::Bone>& atRest = file_.bones;
    Pose pose{atRest, file_.slots};
    for (const auto& [number, track] : tracks_) {
        const SkeletonFile::Animation& animation = file_.animations.at(track.name);
        for (const auto& [bone, keys] : animation.rotate) {
            // Starts from the bone at rest, not from what a lower track made of it, so a higher
            // track replaces and does not add.
            pose.bones[bone].rotation = atRest[bone].rotation + valueAt(keys, track.time);
        }
        for (const auto& [bone, keys] : animation.move) {
            pose.bones[bone].at = atRest[bone].at + valueAt(keys, track.time);
        }
        for (const auto& [bone, keys] : animation.scale) {
            const Vec2 factor = valueAt(keys, track.time);
            pose.bones[bone].scale = {atRest[bone].scale.x * factor.x, atRest[bone].scale.y * factor.y};
        }
        for (const auto& [slot, keys] : animation.show) pose.slots[slot].image = keyAt(keys, track.time)->second;
    }
    return pose;
}

void Skeleton::paint(const Canvas& canvas) const {
    const auto [width, height] = picture_->size;
    if (isStandIn_) return canvas.paint(*picture_, {-width / 2, 0, width, height}, tint());

    const auto [bones, slots] = pose();
    std::vector<Transform> toFigure;
    for (const SkeletonFile::Bone& bone : bones) {
        // One pass is enough because a parent stands before its children.
        toFigure.push_back((bone.parent ? toFigure[*bone.parent] : Transform{}) * toParentBone(bone));
    }
    for (const auto& [bone, image] : slots) {
        if (image.empty()) continue;
        const auto& [area, pivot] = atlas_.regions.at(image);
        const double lowerEdge = area.y + area.height;  // The atlas counts downwards.
        // The figure's y goes up. A region at y 10 with height 20 and pivot y 25 has its lower
        // edge at 30, so it spans -5 to 15 around the bone.
        canvas.paint(*picture_, {area.x - pivot.x, pivot.y - lowerEdge, area.width, area.height}, tint(),
                     {area.x / width, 1 - lowerEdge / height, area.width / width, area.height / height},
                     toFigure[bone]);
    }
}

}  // namespace zembrolia

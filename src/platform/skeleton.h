#pragma once

#include <map>

#include "platform/node.h"
#include "platform/skeleton_file.h"

namespace zembrolia {

enum class Playback { Once, Looping };

/// A jointed figure. It has no size: its position is where the origin of its bones lies.
class Skeleton : public Node {
public:
    Skeleton(const std::string& skeletonFile, const std::string& atlasFile);

    /// Starts the animation in place of what the track played. A higher track wins wherever it has keys.
    void setAnimation(int track, const std::string& name, Playback playback);
    /// Empty if the track plays nothing.
    std::string animation(int track) const;
    /// How fast all the tracks run.
    double timeScale() const { return timeScale_; }
    void setTimeScale(double scale) { timeScale_ = scale; }

    bool tick(double seconds) override;
    void paint(const Canvas& canvas) const override;

private:
    struct Track {
        std::string name;
        Playback playback;
        double time = 0;
    };
    struct Pose;

    void becomeStandIn(const std::string& badFile);
    Pose pose() const;

    std::string name_;
    SkeletonFile file_;
    AtlasFile atlas_;
    const Picture* picture_ = nullptr;
    std::map<int, Track> tracks_;
    double timeScale_ = 1;
    bool isStandIn_ = false;
};

}  // namespace zembrolia

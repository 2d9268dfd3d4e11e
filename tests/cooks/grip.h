#pragma once

#include <optional>

#include "cooks/finger.h"

namespace zembrolia {

/// The pictures that show a child what to do.
extern const std::set<std::string> kHands;
extern const std::set<std::string> kArrows;
bool isPointer(const Node* node);

/// Calls `each` for every node below this one that is not hidden itself, parents first.
void collect(const Node& node, const std::function<void(const Node*)>& each);

/// How a picture stood at one moment, enough to tell whether it moved or answered a touch.
struct Pose {
    std::string image;
    Size size;
    bool isFlippedX, isFlippedY;
    bool seen;
    Transform toScreen;
    Vec2 centre;
    double rotation;
    int opacity;
    bool busy;

    /// Whether it has answered a touch since it stood as `before`. One that was already moving, such as a
    /// tool that pulses to be taken, answers only by changing picture, showing or hiding, or stopping or
    /// starting to move.
    bool answers(const Pose& before) const;
};
using Poses = std::map<const Sprite*, Pose>;

/// Watches the scene through one gesture, to tell which picture the finger took hold of and whether the
/// gesture began on a drawn pixel of it. For a slide that is what the finger carries, or what it lifts away
/// when another picture takes its place in the hand; for a tap, or a slide that carries nothing, it is what
/// answers the touch under the finger.
class GripWatch {
public:
    void beforePress() { beforePress_ = poseOfScene(); }
    void afterPress() { afterPress_ = poseOfScene(); }
    /// At each point of a slide, `gone` from where it began.
    void along(Vec2 point, double gone);
    void atEnd() { atEnd_ = poseOfScene(); }
    /// Gives the pictures the time they may take to answer, and sees how they did.
    void afterRelease(Game& game);

    /// Nothing when the gesture began on what it took hold of; otherwise what it began beside and how far
    /// from it, or that nothing answered.
    std::optional<std::string> missAt(Vec2 start) const;

private:
    static Poses poseOfScene();

    Poses beforePress_, afterPress_, onTheWay_, furtherOn_, atEnd_, afterRelease_, answered_;
    Vec2 onTheWayAt_, furtherOnAt_;
};

}  // namespace zembrolia

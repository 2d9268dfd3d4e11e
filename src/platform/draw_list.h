#pragma once

#include <vector>

#include "platform/picture.h"

namespace zembrolia {

struct Quad {
    const Picture* picture = nullptr;
    Corners corners;        ///< On the screen, in design units; they take the corners of `part` in order.
    Rect part{0, 0, 1, 1};  ///< What is shown of the picture, as fractions from its bottom left.
    Color tint;
    Rect clip;
    double globalZ = 0;
};

/// One frame, back to front. It is valid until the game steps again.
struct DrawList {
    Size screen;
    std::uint64_t sceneChanges = 0;     ///< Moves on with every scene that enters or leaves.
    std::vector<std::uint64_t> scenes;  ///< The stack, the bottom first, each scene by a number of its own.
    std::vector<Quad> quads;
};

/// What a node paints with: its own space, its depth and the clip it lies under.
class Canvas {
public:
    Canvas(DrawList& list, const Transform& toScreen, const Rect& clip, double globalZ)
        : list_(list), toScreen_(toScreen), clip_(clip), globalZ_(globalZ) {}

    /// Shows `part` of the picture over `area`, which `within` first maps into the node's space.
    void paint(const Picture& picture, const Rect& area, Color tint, const Rect& part = {0, 0, 1, 1},
               const Transform& within = {}) const {
        const Corners corners = (toScreen_ * within).apply(area);
        const Rect covered = hull(corners);
        if (tint.a == 0 || covered.width == 0 || covered.height == 0 || !covered.intersects(clip_)) return;
        list_.quads.push_back({&picture, corners, part, tint, clip_, globalZ_});
    }

private:
    DrawList& list_;
    Transform toScreen_;
    Rect clip_;
    double globalZ_;
};

}  // namespace zembrolia

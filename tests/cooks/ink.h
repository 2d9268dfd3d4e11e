#pragma once

#include "support/game.h"

namespace zembrolia {

/// The opaque pixels of a baked picture, read once and kept.
class InkMask {
public:
    /// The picture of this name in the running game's assets.
    static const InkMask& of(const std::string& image);

    int width() const { return width_; }
    int height() const { return height_; }
    /// Whether the pixel at this column and row from the top left is more than half opaque. Outside is clear.
    bool isInk(int x, int y) const {
        return x >= 0 && y >= 0 && x < width_ && y < height_ && ink_[std::size_t(y) * width_ + x];
    }

private:
    explicit InkMask(const std::filesystem::path& png);

    int width_ = 0;
    int height_ = 0;
    std::vector<bool> ink_;
};

/// Where a point of the screen falls in the sprite's own picture, in pixels from its bottom-left corner,
/// with the sprite's flips undone.
Vec2 pointInPicture(const Sprite* sprite, Vec2 onScreen);

}  // namespace zembrolia

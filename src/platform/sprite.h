/*
 * Nodes that show a picture: a whole image, one that fills by percent, or a line of text. A sprite
 * or bar points to a picture kept by the assets, while a label holds its own and replaces it when
 * its words change. The constructors set the picture, so the accessors use it unchecked.
 */
#pragma once

#include "platform/node.h"

namespace zembrolia {

class Sprite : public Node {
public:
    explicit Sprite(const std::string& image) { setImage(image); }

    const std::string& image() const { return picture_->file; }
    /// Takes the new image's size and keeps everything else.
    void setImage(const std::string& image);
    void setFlippedX(bool flipped) { flippedX_ = flipped; }
    void setFlippedY(bool flipped) { flippedY_ = flipped; }
    bool isFlippedX() const { return flippedX_; }
    bool isFlippedY() const { return flippedY_; }

    void paint(const Canvas& canvas) const override;

protected:
    const Picture& picture() const { return *picture_; }

private:
    // Borrowed, so it must stay valid in the assets for as long as the sprite uses it.
    const Picture* picture_ = nullptr;
    bool flippedX_ = false;
    bool flippedY_ = false;
};

/// An image that fills from left to right.
class ProgressBar : public Sprite {
public:
    using Sprite::Sprite;

    float percent() const { return percent_; }
    // 130 becomes 100, so `paint` does not go beyond the full width.
    void setPercent(float percent) { percent_ = std::clamp(percent, 0.0F, 100.0F); }

    void paint(const Canvas& canvas) const override;

private:
    float percent_ = 0;
};

/// One line of TrueType text.
class Label : public Node {
public:
    Label(const std::string& words, const TextStyle& style) { typeset({words, style}); }

    const std::string& text() const { return picture_.text->words; }
    void setText(const std::string& words);

    void paint(const Canvas& canvas) const override;

private:
    void typeset(Text text);

    Picture picture_;
};

}  // namespace zembrolia

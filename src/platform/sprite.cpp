/*
 * Draws images, partly filled bars and text through the canvas, each node taking its size from its
 * picture or its measured words.
 */
#include "platform/sprite.h"

#include "platform/engine.h"

namespace zembrolia {

void Sprite::setImage(const std::string& image) {
    picture_ = &engine().assets.image(image);
    setSize(picture_->size);
}

void Sprite::paint(const Canvas& canvas) const {
    // Mirroring turns the image out over its own edge, so it is shifted back by its size: in a
    // width of 100, x 10 lands at 90.
    const Transform flip{{flippedX_ ? -1 : 1, 0},
                         {0, flippedY_ ? -1 : 1},
                         {flippedX_ ? size().width : 0, flippedY_ ? size().height : 0}};
    canvas.paint(*picture_, bounds(), tint(), {0, 0, 1, 1}, flip);
}

void ProgressBar::paint(const Canvas& canvas) const {
    const double share = percent_ / 100.0;
    // Cuts the picture along with the rectangle, so that it is uncovered and not squeezed.
    canvas.paint(picture(), {0, 0, size().width * share, size().height}, tint(), {0, 0, share, 1});
}

void Label::setText(const std::string& words) {
    if (words != text()) typeset({words, picture_.text->style});
}

void Label::typeset(Text text) {
    setSize(engine().devices.typesetter.measure(text));
    // Comes after measuring, because it reads the new size and moves `text` away.
    picture_ = {.id = engine().assets.newPictureId(), .size = size(), .text = std::move(text)};
}

void Label::paint(const Canvas& canvas) const {
    canvas.paint(picture_, bounds(), tint());
}

}  // namespace zembrolia

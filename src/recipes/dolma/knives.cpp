// The two knives, and the lines that they cut along.

#include "recipes/dolma/dolma.h"

namespace zembrolia {

// Turns a dragged knife into cuts. Each entry of `cuts` ties a waiting step to a knife, the offset
// from the touch to its blade, and the function that makes the cut. Taking the knife shows its
// next line, and the cut is made when the blade meets that line. `repeatCount` tells which of the
// two lines is next, and chopFirstOfTwo moves it on.
void DolmaRecipe::listCuts() {
    cuts = {
        {Step::AwaitTomatoSlicing, knifeTwo, {25, 75}, [this] { sliceTomato(); }},
        {Step::AwaitTomatoDicing, knifeOne, {55, 15}, [this] { diceTomato(); }},
        {Step::AwaitOnionSlicing, knifeTwo, {25, 45}, [this] { sliceOnion(); }},
        {Step::AwaitOnionDicing, knifeOne, {55, 15}, [this] { diceOnion(); }},
        {Step::AwaitLeekSlicing, knifeTwo, {25, 45}, [this] { sliceLeek(); }},
        {Step::AwaitMeatSlicing, knifeTwo, {25, 45}, [this] { sliceMeat(); }},
    };
}

Sprite* DolmaRecipe::nextLine(const Sprite* knife) const {
    return (knife == knifeOne ? horizontalCutLines : verticalCutLines)[repeatCount + 1];
}

void DolmaRecipe::takeKnife(const Cut& cut) {
    pickUp(cut.knife);
    cut.knife->setScale(1);
    cut.knife->setRotation(0);
    nextLine(cut.knife)->setVisible(true);
    if (cut.waiting == Step::AwaitMeatSlicing) setAllVisible(verticalCutLines, true);
}

void DolmaRecipe::dragKnife(const Cut& cut, Vec2 touch) {
    cut.knife->setPosition(touch);
    touchFollower->setPosition(touch + cut.blade);
    if (!touchFollower->intersects(nextLine(cut.knife))) return;
    audio::loop("knife_cut3.mp3");
    // Set before the cut is made, so that it cannot overwrite a step set by the cut.
    step = Step::Busy;
    cut.make();
}

void DolmaRecipe::releaseKnife(const Cut& cut) {
    if (cut.waiting == Step::AwaitTomatoSlicing) {
        cut.knife->run(scaleTo(0.5, 0.5));
    } else {
        layDown(cut.knife);
    }
    sendHome(cut.knife, kKnife, cut.knife == knifeOne ? Hint::Dice : Hint::Slice, cut.waiting);
}

void DolmaRecipe::layDown(Sprite* knife, double scale) {
    knife->setScale(scale);
    if (knife == knifeOne) knife->setRotation(-90);
}

/// The knife's strokes along a line.
Action DolmaRecipe::chopping(const Sprite* knife, const Sprite* line, int strokes) const {
    const bool isLevel = knife == knifeOne;
    const Vec2 middle = line->position() + (isLevel ? Vec2{-71, 6} : Vec2{0, -89});
    const Vec2 reach = isLevel ? Vec2{50, 0} : Vec2{0, 100};
    // For the level line at {531, 364} the middle is {460, 370}, and the knife moves between x 510
    // and 410. Three strokes take 0.99 s.
    return sequence(place(middle), repeat(strokes, moveTo(0.15, middle + reach), moveTo(0.18, middle - reach)));
}

/// Cuts along the next of the knife's two lines, and tells whether that was the first.
bool DolmaRecipe::chopFirstOfTwo(Sprite* knife) {
    Sprite* line = nextLine(knife);
    knife->run(chopping(knife, line, 3));
    line->setVisible(false);
    // Goes 0, 1, 0, so the second cut leaves the count ready for the next food. The line has to be
    // looked up before this.
    repeatCount = (repeatCount + 1) % 2;
    return repeatCount == 1;
}

/// Between two cuts the knife goes back, to be taken again without a hint.
void DolmaRecipe::restKnife(Sprite* knife, double delay, Step waiting, double scale) {
    knife->run(wait(delay), slideTo(kKnife), [=, this] {
        layDown(knife, scale);
        step = waiting;
    });
}

}  // namespace zembrolia

// The four leaves, and later the four rolls, go into the water by hand and out again with the tongs.

#include "recipes/dolma/dolma.h"

namespace zembrolia {

/// Of several under the finger, the last is taken. One that is already in the water can be taken too.
void DolmaRecipe::takeFromBatch(const Batch& batch, const Places& onPlate, const Places& inWater, Vec2 touch) {
    for (int i = kRolls; i >= 1; --i) {
        Sprite* food = batch[i];
        if (!food->contains(touch)) continue;
        // It may be caught on its way, so its home is where it was going and not where it is.
        const bool isWet = markOf(food) == Mark::Taken;
        picked = {.food = food, .home = isWet ? inWater[i] : onPlate[i], .inWater = inWater[i]};
        if (isWet) food->setScale(1);
        boardHitBox->setScale(3);
        return pickUp(food);
    }
}

/// True if this move drops it in.
bool DolmaRecipe::dragToWater(Vec2 touch) {
    Sprite* food = picked.food;
    food->setPosition(touch);
    if (markOf(food) != Mark::Free || !food->intersects(boardHitBox)) return false;

    ++repeatCount;
    mark(food, Mark::Taken);
    food->setZ(panWater->z() - 1);
    food->run(bezierTo(1, kAbovePan, {431, 307}, picked.inWater));
    audio::play("splash_on_water.mp3");
    particleTouch(food);
    return true;
}

void DolmaRecipe::moveTongs(Vec2 touch) {
    for (Sprite* pair : {tongs, tongsClosed, tongsWithDolma}) pair->setPosition(touch);
    touchFollower->setPosition(touch + Vec2{-75, -65});
}

/// True if the tips close on it. It then waits unseen on the plate, while `fullTongs` show it carried.
bool DolmaRecipe::grip(Sprite* food, Sprite* fullTongs, Vec2 onPlate) {
    if (markOf(food) != Mark::Free || !food->intersects(touchFollower)) return false;
    mark(food, Mark::Taken);
    food->setPosition(onPlate);
    hideAll({food, tongs});
    fullTongs->setVisible(true);
    return true;
}

/// True once the whole batch is on the plate.
bool DolmaRecipe::carryToPlate(const Batch& batch, Sprite* fullTongs, Step waiting, Vec2 touch) {
    moveTongs(touch);
    if (!touchFollower->intersects(dolmaPlate)) return false;
    for (Sprite* food : batch) {
        if (markOf(food) != Mark::Taken) continue;
        mark(food, Mark::Plated);
        food->setVisible(true);
        particleTouch(food);
    }
    tongs->setVisible(true);
    fullTongs->setVisible(false);
    praiseAfter(0.5);
    step = holding(waiting);
    return std::ranges::all_of(batch, [](const Sprite* food) { return markOf(food) == Mark::Plated; });
}

}  // namespace zembrolia

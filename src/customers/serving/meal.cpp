/*
 * Takes a bite from the plate to the customer's mouth. `pickUpAt` finds what was touched and
 * `take` locks further picking; `carryTo` moves the bite until it meets `mouthBox`, when `eatBite`
 * consumes it, while letting go earlier leads to `putBack`. Both ways end in `awaitBite`, which
 * lifts the lock, except after the last bite, which leads to `coinPayment`.
 */
#include "customers/animals.h"
#include "customers/serving/serving.h"
#include "recipes/common/motions.h"

namespace zembrolia {
namespace {

/// The opacity that marks a piece as eaten.
constexpr int kEaten = 254;
constexpr Vec2 kSpoonAtMouth{560, 424};
// The tip, not the spoon's own position, has to reach the mouth: with the spoon at {590, 256} it
// is at {560, 216}.
constexpr Vec2 kSpoonTipOffset{-30, -40};

// The callers give the shrinking less time than the move, so the bite is gone before it arrives.
Action swallowed(double travelSeconds, double shrinkSeconds) {
    return together(moveTo(travelSeconds, Eating::kMouth), scaleTo(shrinkSeconds, 0));
}

/// The one slice, or the one spoonful, goes back unseen to be the next.
Action readyAgainAt(Vec2 home) {
    return sequence(hide(), moveTo(0.1, home), scaleTo(0.1, 1));
}

}  // namespace

void Eating::pickUpAt(Vec2 point) {
    if (food == Food::Focaccia) {
        if (!dishStack->contains(point)) return;
        take(pieceIndex + 1, eatingItem);
        showWhatIsLeft();
        eatingItem->setVisible(true);
    } else if (food == Food::Paella) {
        if (!spoon->contains(point)) return;
        take(pieceIndex + 1, spoon);
        showWhatIsLeft();
        spoonRice->setVisible(true);
    } else {
        // Where pieces overlap, the last of them stays in the hand.
        for (int number = 1; number <= kPieceCount; ++number) {
            const Sprite* piece = pieces[number];
            if (piece && piece->contains(point) && piece->opacity() != kEaten) take(number, piece);
        }
    }
}

void Eating::take(int index, const Node* bite) {
    heldState = Held::Bite;
    pickLock = true;
    pieceIndex = index;
    // Noted before the first move, as `carryTo` changes the position that `putBack` has to return
    // to.
    heldPieceHome = bite->position();
    HandHide();
    audio::play("pick_up_tool.mp3");
}

void Eating::showWhatIsLeft() {
    if (dishStack) dishStack->setImage(numbered("Eat_Dish{}_intro_brovel.png", pieceIndex));
    if (riceBowl) riceBowl->setImage(numbered("rice_fram_{}_intro_brovel.png", pieceIndex));
}

// The order matters: without a `spoonTip` the front node is tested against the mouth, and for a
// reused bite `putBack` hides the back one.
std::vector<Node*> Eating::carried() const {
    if (food == Food::Focaccia) return {eatingItem};
    if (food == Food::Paella) return {spoon, spoonRice};
    if (pieceToppings[pieceIndex]) return {pieces[pieceIndex], pieceToppings[pieceIndex]};
    return {pieces[pieceIndex]};
}

void Eating::carryTo(Vec2 point) {
    for (Node* node : carried()) node->setPosition(point);
    if (spoonTip) spoonTip->setPosition(point + kSpoonTipOffset);
    if (mouthBox->intersects(spoonTip ? spoonTip : carried().front())) eatBite();
}

void Eating::putBack() {
    heldState = Held::Nothing;
    audio::play("tool_back_to_place.mp3");
    runOnAll(carried(), backOut(moveTo(0.5, heldPieceHome)));
    if (food == Food::Focaccia || food == Food::Paella) {
        // Undoes the step made at the pick. The fuller picture returns only after 0.5 seconds,
        // when the bite has landed.
        --pieceIndex;
        carried().back()->after(0.5, sequence(hide(), [this] { showWhatIsLeft(); }));
    }
    after(0.5, [this] { awaitBite(); });
}

void Eating::eatBite() {
    heldState = Held::BeingEaten;
    flyIntoMouth();
    chew();

    const int bitesInMeal = food == Food::Paella ? 3 : 4;
    // The 2.5 seconds outlast the chewing, which takes 2, and the 1.2 that a reused bite needs to
    // be back in place.
    if (++bitesEaten < bitesInMeal) return after(2.5, [this] { awaitBite(); });
    if (dishStack) dishStack->setVisible(false);
    if (riceBowl) riceBowl->setVisible(false);
    after(2, [this] { coinPayment(); });
}

void Eating::flyIntoMouth() {
    if (food == Food::Focaccia) {
        eatingItem->run(swallowed(1, 0.7), readyAgainAt(kOnThePlate));
    } else if (food == Food::Paella) {
        spoon->run(moveTo(0.1, kSpoonAtMouth), wait(0.5), moveTo(0.1, heldPieceHome));
        spoonRice->run(moveTo(0.1, kSpoonAtMouth), swallowed(0.9, 0.6), readyAgainAt(heldPieceHome));
    } else {
        pieces[pieceIndex]->setOpacity(kEaten);
        runOnAll(carried(), swallowed(1, 0.7));
    }
}

void Eating::chew() {
    // At the usual 0.2 the eating would run at a fifth of its speed.
    customer->setTimeScale(1);
    customer->setAnimation(1, "eating", Playback::Looping);
    run(wait(0.5), sound("eating.mp3"), wait(1.5), [this] {
        customer->setAnimation(1, "normal", Playback::Looping);
        customer->setTimeScale(kLeisurely);
    });
}

}  // namespace zembrolia

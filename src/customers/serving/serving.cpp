/*
 * Sets up the serving scene and sorts its touches. `heldState` decides what a finger's move or
 * release means, while `pickLock` blocks a new pick until the last bite is settled.
 */
#include "customers/serving/serving.h"

#include "app/bridges/quenvo.h"
#include "app/game_app.h"
#include "app/screens/exit_dialog.h"
#include "app/state.h"
#include "recipes/common/hints.h"
#include "recipes/common/motions.h"

namespace zembrolia {

// `whichFood` has to be set before the scene is made, since the dish is chosen from it here.
Eating::Eating() : food(static_cast<Food>(whichFood)) {
    keepFittingBanner(*this);
    addRoom();
    addTable();
    addDish();
    addTopRow();
    listenToTouches(Claim::Shared);
    after(0.5, [this] { awaitBite(); });
}

void Eating::touchBegan(Vec2 point) {
    if (levelButton->contains(point)) {
        audio::play("button_tap_new.mp3");
        director().push(Exit_PopUp_Ad_View_New::scene());
    }
    if (moreGamesButton->contains(point)) {
        audio::play("button_tap_new.mp3");
        Quenvo::showMoreApps();
    }
    const auto isTouched = [point](const Node* coin) { return coin->contains(point); };
    if (payState == Pay::OnTheTable && std::ranges::any_of(payCoins, isTouched)) takeCoins();
    // `heldState` alone is not enough: `putBack` clears it at once, but the lock holds until the
    // bite is back in place.
    if (!pickLock && heldState == Held::Nothing) pickUpAt(point);
}

void Eating::touchMoved(Vec2 point) {
    if (heldState == Held::Bite) carryTo(point);
}

void Eating::touchEnded(Vec2) {
    if (heldState == Held::Bite) putBack();
}

void Eating::awaitBite() {
    heldState = Held::Nothing;
    pickLock = false;
    HandOneWay();
}

void Eating::HandOneWay() {
    traceHint(hintHand, {.from = {650, 150}, .to = {533, 375}}, 1);
}

void Eating::HandHide() {
    dismiss(hintHand);
    hintHand->setPosition(kOffStage);
}

}  // namespace zembrolia

/*
 * Runs the plate stage with two gates, one for the thumbs and one for Done. open lets plates be
 * chosen once the panel has grown, and each choice shuts that gate again. A served plate opens
 * both gates when it has finished springing, while a locked one leaves the thumbs shut until the
 * dish calls reopen.
 */
#include "recipes/common/plate_choice.h"

#include "app/state.h"
#include "recipes/common/motions.h"

namespace zembrolia {
namespace {

constexpr const char* kTapSound = "button_tap_new.mp3";

// The page buttons are tested with contains alone, so scale 0 has to keep them from being hit as
// well as seen.
void offer(Node* node, bool offered) {
    node->setScale(offered ? 1 : 0);
}

}  // namespace

PlateChoice::PlateChoice(Node& layer, Sprite* servingPlate, std::string servedImages, std::string plateKey)
    : sidePanel(layer.sprite("Side_Panal_pani_puri.png", {.at = {900, 368}, .scale = 0})),
      plateThumbs(layer, std::move(plateKey), {.z = 0}),
      pageDownButton(layer.sprite("nxt_foccacio_cake.png", {.at = {900, 65}, .scale = 0})),
      pageUpButton(layer.sprite("nxt_foccacio_cake.png", {.at = {900, 665}, .scale = 0})),
      doneButton(layer.sprite("Done_foccacio_cake.png", {.at = {830, 685}, .scale = 0})),
      servingPlate_(servingPlate),
      servedImages_(std::move(servedImages)) {
    pageDownButton->setFlippedY(true);
}

// The thumbs grow for as long as the panel, so the gate opens when they have their full size too.
// The page-up button stays at 0, as this is the first page.
void PlateChoice::open(double seconds) {
    const Action grow = scaleTo(seconds, 1);
    pageDownButton->run(grow);
    runOnAll(plateThumbs.firstPage(), grow);
    sidePanel->run(grow, [this] { plateGate = Gate::Open; });
}

PlateChoice::Outcome PlateChoice::touch(Vec2 touch, CoinDisplay& coins) {
    if (coins.isPopupOpen()) return Outcome::Nothing;
    if (pageDownButton->contains(touch)) turnPage(true);
    if (pageUpButton->contains(touch)) turnPage(false);

    // Plates count from 1, which leaves 0 free to mean that no plate was hit or the gate is not
    // open.
    const int plate = plateGate == Gate::Open ? plateThumbs.plateAt(touch) : 0;
    if (plate != 0 && coins.canAffordChoice()) {
        whichDish = plate;
        // Shut before the lock is looked at, so a second tap cannot choose again while the dish
        // answers Locked or the plate springs.
        plateGate = Gate::Shut;
        if (plateThumbs.isLocked(plate)) return Outcome::Locked;
        serve(plate);
        coins.payForChoice();
        return Outcome::Served;
    }
    if (doneGate != Gate::Open || !doneButton->contains(touch)) return Outcome::Nothing;
    close();
    return Outcome::Done;
}

void PlateChoice::turnPage(bool toSecond) {
    audio::play(kTapSound);
    offer(pageDownButton, !toSecond);
    offer(pageUpButton, toSecond);
    for (Node* thumb : plateThumbs.firstPage()) offer(thumb, !toSecond);
    for (Node* thumb : plateThumbs.secondPage()) offer(thumb, toSecond);
}

// The spring takes 0.3 + 0.3 seconds. On the first plate doneGate is still NotYet, so the callback
// goes on and offers Done; only Shut stops it.
void PlateChoice::serve(int plate) {
    servingPlate_->setImage(numbered(servedImages_, plate));
    servingPlate_->run(pop(), [this] {
        // Done may have been tapped while this plate was still springing.
        if (doneGate == Gate::Shut) return;
        plateGate = doneGate = Gate::Open;
        offer(doneButton, true);
    });
}

void PlateChoice::close() {
    audio::play(kTapSound);
    // Done gets Shut, not NotYet, because that is the value a late callback from serve checks for.
    plateGate = doneGate = Gate::Shut;
    for (Node* node : {doneButton, sidePanel, pageDownButton, pageUpButton}) offer(node, false);
    for (Node* thumb : plateThumbs) offer(thumb, false);
}

}  // namespace zembrolia

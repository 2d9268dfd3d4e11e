/*
 * Builds the scene and passes touches on to the steps of the recipe. Every step's handler is
 * called for a touch, and the state of each tool decides whether anything happens, so no current
 * step is recorded here. The constructor ends by bringing in the flour, which starts the chain of
 * arrivals and departures. The helpers at the end are shared by the steps: one for taps, one for
 * tools let go too early, and one for the burst of praise.
 */
#include "recipes/focaccia/focaccia.h"

namespace zembrolia {

foccacio_cake::foccacio_cake() {
    openKitchen(*this, *this, "foccaciocakeViewScreen");

    describeVegetables();
    sprite("bg_making_foccacio_cake.png", {.at = kScreenCentre});
    servingPlate = sprite("plate_foccacio_cake.png", {.at = {1500, 402}});
    // Takes the serving plate as an argument, so that sprite has to exist already.
    plates.emplace(*this, servingPlate, "Dish_use{}_foccacio_cake.png", "Plate_Key8");
    buildOven();
    buildBowlAndTray();
    buildStove();
    buildDoughTools();
    buildToppings();
    ovenDoorClosed = sprite("Door_closed_foccacio_cake.png", {.at = {-226, 472}});
    buildNutGame();
    buildCutting();
    buildVegetableBowls();
    coins.emplace(*this, 0);
    whiteFlash = sprite("White_Screen_foccacio_cake.png", {.at = kScreenCentre, .opacity = 0, .globalZ = 5});
    closeMark = sprite("CloseNormal_foccacio_cake.png", {.hidden = true});
    hand.emplace(*this, 1);
    corners.emplace(*this, CornerStyle{.moreGamesX = 960, .playX = 760, .z = 0});
    watchVideoPopup.emplace(*this, *this, [this] { plates->reopen(); });

    toolCome(Arrival::Flour);
    // Comes last because the touch handlers use corners and hand, which are empty optionals until
    // filled above.
    listenToTouches(Claim::Swallowed);
}

void foccacio_cake::touchBegan(Vec2 touch) {
    // A touch taken by a corner button must not also pick up a tool lying beneath it.
    if (corners->takeTouch(touch)) return;
    touchIngredients(touch);
    touchMixer(touch);
    touchShaping(touch);
    touchNuts(touch);
    touchCutting(touch);
    touchFrying(touch);
    touchBowls(touch);
    touchNet(touch);
    touchOven(touch);
    touchServing(touch);
}

void foccacio_cake::touchMoved(Vec2 touch) {
    dragIngredients(touch);
    dragMixer(touch);
    dragDough(touch);
    dragCutting(touch);
    dragFrying(touch);
    dragBowls(touch);
    dragNet(touch);
    dragTray(touch);
    dragCake(touch);
}

void foccacio_cake::touchEnded(Vec2) {
    releaseIngredients();
    releaseMixer();
    releaseDough();
    releaseCutting();
    releaseFrying();
    releaseBowls();
    releaseNet();
    releaseTray();
    releaseCake();
}

bool foccacio_cake::taps(Tap& state, const Node* node, Vec2 touch) {
    return hand->advances(state, Tap::Armed, Tap::Tapped, node, touch);
}

void foccacio_cake::returnTool(Tool& state, Hint hint, Node* tool, Vec2 home, Node* leftBehind,
                               const Action& onLanding) {
    // Called for many tools on every release, so this test is what singles out the one in the
    // hand. A tool that has reached its target is no longer Held and is left to finish its work.
    if (state != Tool::Held) return;
    handoneway(hint);
    leftBehind->after(0.5, show());
    flyHome(state, tool, home, onLanding);
}

void foccacio_cake::burstAt(Vec2 place, double delay) {
    praisePoint = place;
    toolEndParticle.once(delay);
}

}  // namespace zembrolia

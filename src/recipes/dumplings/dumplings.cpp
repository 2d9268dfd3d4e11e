/*
 * Builds the level's scene and passes touches on to its steps. The constructor makes the sprites
 * and helpers, brings in the flour and then starts listening; from there on, touches and the
 * callbacks of the actions they start move the level forward. Begin, move and end are offered to
 * the step handlers in a fixed order whatever the step, so the state members decide which tool
 * responds. The helpers at the end put tools away and report through toolGo.
 */
#include "recipes/dumplings/dumplings.h"

namespace zembrolia {

// The sprite members have no initial value, so the builders must have filled them before a tool
// arrives or a touch is handled.
pelmeni::pelmeni() {
    openKitchen(*this, *this, "pelmeniViewScreen");
    preloadSounds({"mixer.mp3", "cheer.mp3", "place_item_on_tray.mp3"});

    sprite("bg_making_foccacio_cake.png", {.at = kScreenCentre});
    buildMixer();
    buildDough();
    buildChopping();
    buildFilling();
    buildShaping();
    buildFrying();
    // Scale 0 keeps the plate unseen until changeToPlates sets it to 0.6. It has to exist before
    // the plate choice, which is handed the pointer.
    servingPlate = sprite("ready_dise_01_pelmeni.png", {.at = {501, 319}, .scale = 0});
    plates.emplace(*this, servingPlate, "0{}_ready_dise_01_pelmeni.png", "Plate_Key4");
    coins.emplace(*this, 0);
    whiteFlash = sprite("White_Screen_foccacio_cake.png", {.at = kScreenCentre, .opacity = 0, .globalZ = 5});
    // A hidden probe: the stirring and chopstick code moves it to the working end of a tool and
    // tests its box against the food.
    touchFollower = sprite("CloseNormal_foccacio_cake.png", {.hidden = true});
    hand.emplace(*this, 0.5);
    corners.emplace(*this, CornerStyle{.z = 0});
    watchVideoPopup.emplace(*this, *this, [this] { plates->reopen(); });

    toolCome(Arrival::Flour);
    listenToTouches(Claim::Swallowed);
}

void pelmeni::touchBegan(Vec2 touch) {
    // The corner buttons have first claim, so a touch they take cannot also pick up a tool.
    if (corners->takeTouch(touch)) return;
    touchDough(touch);
    touchChopping(touch);
    touchMachines(touch);
    touchFilling(touch);
    touchRounds(touch);
    touchFolding(touch);
    touchFrying(touch);
    touchPlates(touch);
}

void pelmeni::touchMoved(Vec2 touch) {
    dragDough(touch);
    dragKnife(touch);
    dragToMachines(touch);
    dragFilling(touch);
    dragRounds(touch);
    dragSpoon(touch);
    dragFrying(touch);
}

void pelmeni::touchEnded(Vec2) {
    releaseDough();
    releaseKnife();
    releaseAtMachines();
    releaseFilling();
    releaseRounds();
    releaseSpoon();
    releaseFrying();
}

void pelmeni::touchPlates(Vec2 touch) {
    switch (plates->touch(touch, *coins)) {
        case PlateChoice::Outcome::Nothing: coins->touchPopup(touch); break;
        case PlateChoice::Outcome::Locked: watchVideoPopup->open(); break;
        case PlateChoice::Outcome::Served: toolEndParticle(servingPlate->position()); break;
        case PlateChoice::Outcome::Done:
            corners->offerNext();
            celebration.once(0);
            break;
    }
}

// Armed leads to Tapped, and a caller that passes ArmedAgain gets TappedAgain, so one method
// serves both taps of a thing tapped twice.
bool pelmeni::taps(Tap& state, const Node* node, Vec2 touch, Tap armed) {
    return hand->advances(state, armed, armed == Tap::Armed ? Tap::Tapped : Tap::TappedAgain, node, touch);
}

// For a tool let go short of its target. It does not check the state, so call it only while the
// tool is Held.
void pelmeni::returnTool(Tool& state, Node* thumb, Node* tool) {
    handoneway(Hint::ToolToMiddle);
    thumb->after(0.5, show());
    flyHome(state, tool, kToolHome, hide());
}

// Gives an action for the tool to run; nothing moves until then. The departure is captured by
// value because toolGo is called after this method has returned.
Action pelmeni::putAway(Departure departure) {
    return sequence(sound("tool_back.mp3"), moveTo(1, kToolHome), hide(), [=, this] { toolGo(departure); });
}

}  // namespace zembrolia

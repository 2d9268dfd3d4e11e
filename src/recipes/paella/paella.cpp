/*
 * Builds the paella kitchen and turns touches into steps of the recipe. The constructor lays out
 * the scene and calls for the first group; after that garlicStep, chorizoStep and cookStep say
 * which gesture is due. A new touch is matched against both the current step and the sprite under
 * the finger, then passed to the method for that step, while moves and lifts matter only during a
 * holding step.
 */
#include "recipes/paella/paella.h"

namespace zembrolia {

using namespace paella;

Spanish_Paella::Spanish_Paella() {
    openKitchen(*this, *this, "SpanishPaellaViewScreen");
    coins.emplace(*this, 15);
    sprite("Velka_Spanish_Paella_bg.png", {.at = kScreenCentre});
    whiteFlash = sprite("Velka_White_Screen.png", {.at = kScreenCentre, .z = 20, .opacity = 0});
    buildBoard();
    buildStove();
    buildPanTools();
    buildGarnish();
    buildFirstPortions();
    buildPanel();
    buildSeafoodPortions();
    buildSeasoning();
    buildParsleyAndLid();
    buildPlates();
    buildGuides();
    corners.emplace(*this, CornerStyle{.levelX = 53, .moreGamesX = 163, .z = 20});
    // choosePlate() sets cookStep to Serving before a locked plate opens this popup, and plates
    // take touches only at ChoosePlate. Without the callback no other plate could be picked
    // afterwards.
    watchVideoPopup.emplace(*this, *this, [this] { reopenPlateGate(); });
    listenToTouches(Claim::Swallowed);
    preloadSounds({"awesome.mp3",
                   "amezing.mp3",
                   "cutfood_Velka.mp3",
                   "wonderful.mp3",
                   "excellent_app 3.mp3",
                   "beautiful.mp3",
                   "perfect.mp3",
                   "great.mp3",
                   "welldone.mp3",
                   "tool_comes in-1.mp3",
                   "touch_.mp3",
                   "popup_close.mp3",
                   "tool_fly_back copy.mp3",
                   "mini_particles.mp3",
                   "Claping.mp3",
                   "pop_up_open 2 copy.mp3",
                   "good.mp3",
                   "Hit_S.mp3",
                   "jump_once copy.mp3",
                   "jumping.mp3",
                   "whoosh.mp3",
                   "water pouring sound.mp3",
                   "tool_back.mp3",
                   "tap_item copy 2.mp3",
                   "SaltSound copy.mp3",
                   "star_animation.mp3",
                   "pawder copy.mp3",
                   "mix .mp3",
                   "magical_stars.mp3",
                   "SaltSound.mp3",
                   "fantastic.mp3",
                   "excellent.mp3",
                   "you_have_got_skills.mp3",
                   "oilPour_Velka.mp3"});

    // Until a first tool is offered tool.step is null, so awaitsTool() and holdsTool() are both
    // false and an early touch picks nothing up.
    bring(Group::BoardAndBulb, 2);
}

void Spanish_Paella::touchBegan(Vec2 touch) {
    std::ignore = corners->takeTouch(touch);  // No button keeps a touch from the kitchen here.
    // An open popup takes the touch alone, so nothing behind it reacts.
    if (coins->isPopupOpen()) return coins->touchPopup(touch);
    const auto isHit = [touch](const Node* node) { return node->contains(touch); };

    platePanel->touchPageButtons(touch);
    if (isHit(doneButton)) touchDone();
    if (awaitsTool() && isHit(tool.resting)) pickUpTool(touch);

    if (garlicStep == AwaitSmash && isHit(smashHand)) smashBulb();
    if (garlicStep == AwaitClove && std::ranges::any_of(garlicCloves, isHit)) layOutCloves();
    // One knife sprite serves garlic, chorizo and squid; the counters tell whose cut a tap is.
    if (awaitsCut(garlicStep, FirstChop, LastChop) && isHit(sideKnife)) chopClove();
    if (awaitsCut(chorizoStep, FirstSlice, LastSlice) && isHit(sideKnife)) sliceSausage();
    if (awaitsCut(cookStep, FirstSquidCut, LastSquidCut) && isHit(sideKnife)) cutSquid();
    if ((cookStep == AwaitKnob || cookStep == AwaitKnobAgain) && isHit(stoveKnob)) lightStove();
    if (cookStep == AwaitKnobOff && isHit(stoveKnob)) turnStoveOff();

    if (cookStep == ChoosePepper) Pepper_Touch(touch);
    if (cookStep == ChooseChicken) Chiken_Touch(touch);
    if (cookStep == AwaitPrawn) takeShellfish(prawns, touch);
    if (cookStep == AwaitClam) takeShellfish(clams, touch);
    if (cookStep == ChoosePlate) touchPlates(touch);
}

void Spanish_Paella::touchMoved(Vec2 touch) {
    // holdsTool() means waiting + 1, so a tool's holding step must directly follow its waiting
    // step in the numbering.
    if (holdsTool()) carryTool(touch);
    if (cookStep == HoldFriedSquid) carryFriedSquid(touch);
    if (cookStep == HoldPrawn) dragShellfish(prawns, touch);
    if (cookStep == HoldClam) dragShellfish(clams, touch);
}

// Where the finger lifts is ignored, because a tool's arrival is tested during the moves.
void Spanish_Paella::touchEnded(Vec2) {
    if (holdsTool()) releaseTool();
    if (cookStep == HoldFriedSquid) dropSquidBackInPan();
    if (cookStep == HoldPrawn) releaseShellfish(prawns);
    if (cookStep == HoldClam) releaseShellfish(clams);
}

}  // namespace zembrolia

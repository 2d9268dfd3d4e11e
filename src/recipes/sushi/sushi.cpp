/*
 * Sets up the sushi level and turns touches into progress through the recipe. The shared `step`
 * decides which tool a touch may act on: a touch that begins on the awaited tool takes it, moves
 * drag it while its holding step lasts, and lifting the finger releases it. The handlers called
 * from here change `step` themselves, some at once and some through delayed callbacks. A tool that
 * reaches its goal during a drag therefore leaves its holding step, and the end of that touch
 * finds nothing to release.
 */
#include "recipes/sushi/sushi.h"

namespace zembrolia {

sushi::sushi() {
    openKitchen(*this, *this, "sushiViewScreen");
    buildSeasoning();
    buildNoriAndRice();
    buildFillings();
    buildRollAndKnife();
    buildPanelAndPlates();
    buildGuides();
    coins.emplace(*this, 105);
    corners.emplace(*this);
    watchVideoPopup.emplace(*this, *this, [this] { reopenPlateGate(); });
    listenToTouches(Claim::Swallowed);
    preloadSounds({"sugar_pouring.mp3", "touch_obj.mp3", "whoosh.mp3", "tool_comesin-1.mp3", "tapbutton.mp3",
                   "drop2.mp3", "cutfood_1.mp3", "item_gone.mp3", "QP_Full_Screen1.mp3", "cheer.mp3", "powder.mp3",
                   "star_animation.mp3", "popup_close1.mp3", "popup_open.mp3", "vun_mix.mp3", "jumping.mp3"});

    // Each arrival takes a second: the bowl settles at 2 seconds and the sugar at 1.8 + 1 = 2.8,
    // just when the hand starts to point the way.
    after(1, [this] { toolCome(Arrival::MixingBowl); });
    after(1.8, [this] { toolCome(Arrival::Sugar); });
    after(2.8, [this] { handoneway(Hint::ToMixingBowl); });
}

void sushi::touchBegan(Vec2 touch) {
    if (corners->takeTouch(touch)) return;

    if (step == Step::AwaitSugar && sugar->contains(touch)) takeSugar(touch);
    if (step == Step::AwaitCapOff && capHitBox->contains(touch)) takeCapOff();
    // These checks aren't exclusive, and `step` is read anew at each. The touch that takes the cap
    // off arrives here with AwaitBottle already set, and only the missing mark keeps it from
    // taking the bottle too.
    if (step == Step::AwaitBottle && isMarked(vinegarBottle) && vinegarBottle->contains(touch)) takeBottle();
    if (step == Step::AwaitCapOn && isMarked(openCap) && openCap->contains(touch)) putCapOn();
    if (step == Step::AwaitMixingSpoon && mixingSpoon->contains(touch)) takeMixingSpoon();
    if (step == Step::AwaitLid && noriBoxLid->contains(touch)) openBox();
    // The mark bars only the empty spoon; a full one can be picked up again whatever its opacity.
    const bool awaitsSpoon = (step == Step::AwaitSpoon && !isMarked(riceSpoon)) || step == Step::AwaitFullSpoon;
    if (awaitsSpoon && riceSpoon->contains(touch)) takeSpoon();
    for (Filling* filling : fillings()) {
        if (step == filling->waiting) touchPieces(*filling, touch);
    }
    // rollMat leaves the step at Busy, so the last roll tap can't also count as a cut on the next
    // line.
    if (awaitsRollTap()) rollMat();
    if (awaitsCut() && knife->contains(touch)) cutRoll();

    touchPlatePanel(touch);
    coins->touchPopup(touch);
}

void sushi::touchMoved(Vec2 touch) {
    if (step == Step::HoldSugar) dragSugar(touch);
    if (step == Step::HoldBottle) dragBottle(touch);
    if (step == Step::HoldMixingSpoon) dragMixingSpoon(touch);
    if (step == Step::HoldSheet) dragSheet(touch);
    if (holdsSpoon()) dragSpoon(touch);
    for (Filling* filling : fillings()) {
        if (step == filling->holding) dragPiece(*filling, touch);
    }
}

void sushi::touchEnded(Vec2) {
    if (step == Step::HoldSugar) releaseSugar();
    if (step == Step::HoldBottle) releaseBottle();
    if (step == Step::HoldMixingSpoon) releaseMixingSpoon();
    if (step == Step::HoldSheet) releaseSheet();
    if (holdsSpoon()) releaseSpoon();
    for (const Filling* filling : fillings()) {
        if (step == filling->holding) releasePiece(*filling);
    }
}

}  // namespace zembrolia

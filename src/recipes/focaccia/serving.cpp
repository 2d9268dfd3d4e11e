// The focaccia is carried from the tray to the plate, and the child picks another plate for it.

#include "recipes/focaccia/focaccia.h"

namespace zembrolia {

void foccacio_cake::touchServing(Vec2 touch) {
    if (hand->picksUp(cakeState, flourInBowl, touch)) flourInBowl->setImage("Final_Cake_Flour_foccacio_cake.png");

    switch (plates->touch(touch, *coins)) {
        case PlateChoice::Outcome::Nothing: coins->touchPopup(touch); break;
        case PlateChoice::Outcome::Locked: watchVideoPopup->open(); break;
        case PlateChoice::Outcome::Served: burstAt(servingPlate->position()); break;
        case PlateChoice::Outcome::Done:
            after(1, [this] { showTopButtons(true); });
            corners->offerNext();
            celebration.once(0);
            break;
    }
}

void foccacio_cake::dragCake(Vec2 touch) {
    if (carries(cakeState, flourInBowl, touch, {683, 433, 2, 2})) plateCake();
}

void foccacio_cake::releaseCake() {
    if (cakeState != Tool::Held) return;
    handoneway(Hint::CakeToPlate);
    cakeState = Tool::Busy;
    flourInBowl->run(moveTo(0.5, kCakeOnTray), becomes(kBakedOnTray), arm(cakeState));
}

void foccacio_cake::plateCake() {
    burstAt(kScreenCentre);
    flourInBowl->setPosition({687, 425});
    ovenTray->after(0.5, moveTo(0.5, {-300, 144}));
    servingPlate->after(0.5, moveTo(0.5, {477, 377}));
    flourInBowl->after(0.5, moveTo(0.5, {486, 397}));
    after(0.5, [this] { plates->open(0.2); });
    after(0.7, [this] { showTopButtons(false); });
}

/// These three stand where the panel has Done and its upper arrow.
void foccacio_cake::showTopButtons(bool visible) {
    setAllVisible(std::array{corners->moreGamesButton, corners->playButton, corners->videoButton}, visible);
}

}  // namespace zembrolia

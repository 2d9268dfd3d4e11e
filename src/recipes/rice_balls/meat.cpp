// The child lays one meat after another on the board, until Done.

#include "recipes/rice_balls/rice_balls.h"

namespace zembrolia {

void Recipe3::touchMeatIcons(Vec2 touch) {
    for (int meat = 1; meat <= kMeats; ++meat) {
        if (!meatIcons[meat]->contains(touch)) continue;
        whichRosted = chosenMeat = meat;
        audio::play("touch_obj.mp3");
        // Done comes into view after a touch on an icon, but touchBegan heeds it only once a meat
        // has landed and set Done::Offered.
        doneButton->run(moveTo(0.1, {845, 692}), wait(1), growIn());
        step = Step::HoldMeat;
        return;
    }
}

void Recipe3::dragMeat(Vec2 touch) {
    Sprite* piece = meatPieces[chosenMeat];
    dismiss(hintHand);
    meatIcons[chosenMeat]->setVisible(false);
    piece->setVisible(true);
    piece->setPosition(touch);
    // A meat the child can't pay for stays on the finger and goes home through releaseMeat.
    // Landing changes `step`, so later moves and the release no longer reach the piece.
    if (piece->intersects(meatBoard) && coins->canAffordChoice()) landMeat();
}

void Recipe3::releaseMeat() {
    Sprite* icon = meatIcons[chosenMeat];
    audio::play("drop2.mp3");
    meatPieces[chosenMeat]->run(moveTo(0.9, icon->position()), scaleTo(0.1, 0.6), scaleTo(0.1, 1), hide());
    // The piece takes 0.9 + 0.1 + 0.1 seconds to get home and hide, so the icon returns as it
    // vanishes.
    icon->after(1.1, show());
    after(1.1, [this] { handoneway(Hint::MeatToBoard); });
    step = Step::AwaitMeat;
}

void Recipe3::landMeat() {
    const int meat = chosenMeatCopy = chosenMeat;
    meatPieces[meat]->setPosition({458, 443});
    // These moves take 1.6 seconds, and the cover takes over from the piece at 1.7.
    meatPieces[meat]->run(backOut(moveTo(1, {239, 390})), scaleTo(0.3, 0.5), sound("jump_once.mp3"),
                          jumpTo(0.2, kMeatOnBoard, {.height = 200}), scaleTo(0.1, 1), [this, meat] {
                              starPl({319, 302});
                              meatIcons[meat]->setVisible(true);
                              step = Step::AwaitMeat;
                          });
    // The cover shows the newest meat on top of any that landed before it.
    meatBoardCover->run(wait(1.7), show(), becomes(numbered("meatUse_morvi_{}.png", meat)),
                        [this] { meatDone = Done::Offered; });
    coins->payForChoice();
    step = Step::MeatLanding;
}

void Recipe3::confirmMeat() {
    // A meat may still be landing, and its cover would offer Done again.
    meatBoardCover->stopActions();
    // Closes the icons for good, even if `step` is still AwaitMeat.
    meatDone = Done::Used;
    dismiss(hintHand);
    doneButton->stopActions();
    doneButton->setPosition(kAside);

    after(0.1, [this] { toolOUT(Departure::Meats); });
    // The pieces are put away as the flash starts, and cutting opens only when it is over.
    runOnAll(meatPieces, sequence(wait(1), place(kAside)));
    whiteFlash->run(wait(1), flash(0.7), [this] { step = Step::AwaitFirstCut; });
    after(1.1, [this] { toolIN(Arrival::Knife); });
    meatBoardCover->after(1.3, hide());
    after(4, [this] { handoneway(Hint::TapKnife); });
}

}  // namespace zembrolia

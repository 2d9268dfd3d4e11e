// The sheet of nori goes from its box to the board and is cut in four.

#include "recipes/maki/maki.h"

namespace zembrolia {
namespace {

// Only 4 by 4 in size, but it is tested against the whole sheet, so the sheet lands as soon as any
// part of it reaches this spot.
constexpr Rect kSheetTarget{300, 268, 4, 4};
constexpr Vec2 kSheetOnBoard{304, 263};

Action lightUp() {
    return sequence(show(), fadeTo(0.5, 100), fadeTo(0.5, 230));
}

}  // namespace

// The touch that opens the box goes straight on to drag the sheet, since touchMoved looks at step
// alone.
void Recipe2::openBox() {
    audio::play("touch_obj.mp3");
    dismiss(hintHand);
    step = Step::HoldSheet;
}

void Recipe2::dragSheet(Vec2 touch) {
    dismiss(hintHand);
    // The height is fixed, so the sheet follows the finger only sideways.
    noriSheet->setPosition({touch.x, 245});
}

void Recipe2::releaseSheet() {
    // After a miss step stays HoldSheet, so the next drag moves the sheet again without a tap on
    // the lid.
    if (!noriSheet->intersects(kSheetTarget)) {
        audio::play("drop2.mp3");
        noriSheet->run(moveTo(0.7, {844, 239}));
        after(0.7, [this] { handoneway(Hint::SheetToBoard); });
        return;
    }
    audio::play("jump_once.mp3");
    // A slide back from an earlier miss may still be running and would pull the sheet away from
    // the board.
    noriSheet->stopActions();
    noriSheet->run(jumpTo(0.4, kSheetOnBoard, {.height = 100}));
    for (Node* node : {noriSheet, choppingBoard}) node->after(0.5, pulse(0.2));
    after(0.8, [this] { particleTouch({308, 229}); });
    after(0.9, [this] { toolOUT(Departure::NoriBox); });
    after(2.1, [this] { toolIN(Arrival::Scissors); });
    after(3.0, [this] { handoneway(Hint::ScissorsToSheet); });
    step = Step::AwaitScissors;
}

void Recipe2::takeScissors() {
    audio::play("touch_obj.mp3");
    loopSound.arm("scissorsnew.mp3");
    dismiss(hintHand);
    scissors->setRotation(0);
    // Also ends the snapping loop that secondCut starts. Left running, it would set step back to
    // AwaitScissors while the scissors are in the hand.
    scissors->stopActions();
    cutLines[1]->run(lightUp());
    step = cutCount == 0 ? Step::HoldScissors1 : cutCount == 1 ? Step::HoldScissors2 : Step::HoldScissors3;
}

void Recipe2::dragScissors(Vec2 touch) {
    dismiss(hintHand);
    scissors->setPosition(touch);
    // A cut changes step to a busy value, so the tests below fail, and further moves of the same
    // touch, as well as its end, leave the scissors alone.
    if (step == Step::HoldScissors1 && scissors->intersects(Rect{197, 418, 4, 4})) firstCut();
    if (step == Step::HoldScissors2 && scissors->contains({288, 436})) secondCut();
    if (step == Step::HoldScissors3 && scissors->contains({403, 439})) thirdCut();
}

void Recipe2::releaseScissors() {
    loopSound.stop();
    audio::play("drop2.mp3");
    scissors->setRotation(90);
    scissors->run(moveTo(0.7, kScissors), pulse(0.3));
    step = Step::AwaitScissors;
}

/// A cut's frames show the sheet and the scissors together, and the last one stays as the rest of the sheet.
void Recipe2::startCut(Step busy, std::string_view frames, double soundLasts) {
    // Raised first because the new count picks the nodes: the second cut hides cutFrames[1] and
    // shows cutFrames[2], while the first hides noriSheet.
    ++cutCount;
    loopSound.resume();
    after(soundLasts, [this] { loopSound.stop(); });
    scissors->setVisible(false);
    (cutCount == 1 ? noriSheet : cutFrames[cutCount - 1])->setVisible(false);
    cutFrames[cutCount]->setVisible(true);
    cutFrames[cutCount]->run(animate(numbered(frames, 1, 7), 0.4));
    cutLines[cutCount]->stopActions();
    // Moved away rather than just hidden, because takeScissors lights up the first line every time
    // and would show it again over the cut sheet.
    cutLines[cutCount]->setPosition({1200, 1200});
    step = busy;
}

void Recipe2::firstCut() {
    startCut(Step::Cutting1, "scissor_use_{}_s.png", 2);
    scissors->setPosition({148, 599});
    scissors->after(2.8, show());
    // The piece lands after 2.5 + 0.2 + 0.3 + 0.2 + 0.05 + 0.08 = 3.33 seconds, and not until then
    // can the scissors be taken again.
    flyToDish(1, 2.5, [this] {
        particleTouch(kPiecesOnDish[1]);
        noriPieces[2]->setZ(noriPieces[1]->z() - 1);
        scissors->setPosition({262, 625});
        step = Step::AwaitScissors;
    });
    cutLines[2]->after(3.5, lightUp());
}

void Recipe2::secondCut() {
    startCut(Step::Cutting2, "scissor{}_use2.png", 2.8);
    flyToDish(2, 2.6, [this] {
        particleTouch(kPiecesOnDish[2]);
        // Their snapping has already offered the scissors, so they may be in the hand or cutting again.
        if (step != Step::AwaitScissors) return;
        scissors->setPosition({377, 619});
    });
    scissors->setPosition({261, 602});
    // The loop first offers the scissors after 2.7 + 0.5 + 0.08 = 3.28 seconds and goes on until
    // takeScissors stops it.
    scissors->run(wait(2.7), show(),
                  forever(wait(0.5), becomes("scissor_use_1.png"), wait(0.08), becomes("scissor_use_2.png"),
                          [this] { step = Step::AwaitScissors; }));
    cutLines[3]->after(3.5, lightUp());
}

/// The last cut frees two pieces.
void Recipe2::thirdCut() {
    startCut(Step::Cutting3, "scissor{}_use3.png", 2.8);
    ++cutCount;
    flyToDish(3, 2.6, [this] { particleTouch({786, 232}); });
    flyToDish(4, 3.5, [this] {
        particleTouch({782, 202});
        step = Step::AwaitSpoon;
    });
    // The frame still shows the fourth piece, so it goes at 3.5 seconds, just when that piece
    // appears and takes off.
    cutFrames[3]->after(3.5, hide());
    scissors->setZ(200);
    scissors->run(wait(2.7), show(), becomes("scissor_use_2.png"), wait(0.5), rotateTo(0.1, 90),
                  moveTo(0.8, {863, 292}));
    // The fourth piece lands after about 4.33 seconds, and the dish must not leave before that.
    after(5, [this] { toolOUT(Departure::Scissors); });
    after(6.7, [this] {
        toolIN(Arrival::RiceBowl);
        toolIN(Arrival::WorkHand);
    });
    callAttentionToSpoon(8);
}

void Recipe2::flyToDish(int piece, double delay, const Action& onLanding) {
    noriPieces[piece]->run(wait(delay), show(), rotateTo(0.2, 90), sound("jump_once.mp3"),
                           jumpTo(0.3, kPiecesOnDish[piece], {.height = 300}), wait(0.2), scaleTo(0.05, 1.1),
                           scaleTo(0.08, 1), onLanding);
}

}  // namespace zembrolia

// What slides in and out between the steps, and the hands that show what to do with it.

#include "recipes/maki/maki.h"

namespace zembrolia {

// Starts the moves and returns at once without touching step. Callers time what follows with their
// own delays, so a longer slide here may need a longer wait there.
void Recipe2::toolIN(Arrival arrival) {
    audio::play("whoosh.mp3");
    switch (arrival) {
        case Arrival::NoriBox:
            noriBox->after(2, slideIn(kNoriBox));
            noriBoxLid->after(2, slideIn(kNoriBoxLid));
            noriSheet->after(2, slideIn(kSheetInBox));
            choppingBoard->after(2, slideInFromLeft(kBoard));
            break;
        case Arrival::Scissors:
            pieceDish->run(slideIn(kPieceDish));
            scissors->run(slideIn(kScissors));
            break;
        case Arrival::RiceBowl:
            riceBowl->run(slideIn(kRiceBowl));
            bowlShadow->run(slideIn(kBowlShadow));
            riceSpoon->run(slideIn(kSpoon));
            break;
        case Arrival::WorkHand: workHand->run(moveTo(1, kWorkHand), pulse(0.5)); break;
        case Arrival::RollingSheet:
            // The dish left with the scissors and comes back for each roll; startRoll sends it
            // away again.
            pieceDish->run(slideIn(kPieceDish));
            // startRoll hides the sheet at the end of its jump, so from the second roll on it has
            // to be shown again.
            rollingSheet->setVisible(true);
            rollingSheet->run(moveTo(1, {752, 182}), backOut(moveTo(1, {782, 182})));
            break;
        case Arrival::RollDish:
            rollDish->run(slideIn(kRollDish));
            choppingBoard->run(moveTo(1, kBoard));
            break;
        case Arrival::Toppings: bringToppings(); break;
        case Arrival::Plates: bringPlates(); break;
    }
}

void Recipe2::toolOUT(Departure departure) {
    audio::play("item_gone.mp3");
    switch (departure) {
        case Departure::NoriBox:
            noriBox->run(slideOut(kNoriBox));
            // The lid first draws back by 30, from 867 to 837, and then leaves.
            noriBoxLid->run(backOut(moveTo(0.3, {837, 245})), moveTo(1, parked({837, 245})));
            break;
        case Departure::Scissors:
            pieceDish->run(slideOut(kPieceDish));
            // The pieces are sprites of their own and not part of the dish, so they have to be
            // slid out along with it.
            for (int i = 1; i <= kRolls; ++i) noriPieces[i]->run(slideOut(kPiecesOnDish[i]));
            scissors->run(slideOut(kScissors), hide());
            break;
        case Departure::RiceBowl:
            riceBowl->run(slideOut(kRiceBowl));
            bowlShadow->run(slideOut(kBowlShadow));
            riceSpoon->run(slideOut(kSpoon));
            break;
        case Departure::PieceDish:
            // It may still be sliding in, and the end of that slide would bring it back.
            pieceDish->stopActions();
            pieceDish->run(backOut(sequence(moveTo(0.3, kPieceDish - Vec2{30, 0}), moveTo(1, parked(kPieceDish)))));
            break;
        case Departure::Board:
            // Takes one second. layOutRolls starts this at 2.1 and puts the board and rolls in
            // their new places at 3.5, so a slower exit would run into that.
            choppingBoard->run(moveTo(1, kBoard - Vec2{2000, 0}));
            rollDish->run(moveTo(1, kRollDish + Vec2{4000, 0}));
            runOnAll(rolls, moveTo(1, parked({383, 258})));
            break;
    }
}

void Recipe2::handoneway(Hint hint) {
    // All hints share hintHand, so there is one sliding hand for whichever step needs it.
    const auto slide = [this](Vec2 from, Vec2 to) { slideHint(hintHand, {from, to}, 1.3); };
    switch (hint) {
        case Hint::SheetToBoard: return slide({799, 220}, {67, 114});
        case Hint::ScissorsToSheet: return slide({775, 187}, {402, 409});
        case Hint::RiceToBoard: return slide({847, 310}, {377, 232});
        case Hint::ToppingToRoll: return slide({949, 450}, {443, 250});
    }
}

void Recipe2::arrowjump(Pointer pointer) {
    bobHint(pointerHand, pointer == Pointer::Roll ? Vec2{279, 391} : Vec2{791, 275});
}

}  // namespace zembrolia

// Tomato, leaves and onion are each carried to the board and cut, and hop into a bowl.

#include "recipes/focaccia/focaccia.h"

namespace zembrolia {
namespace {

// Deliberately tiny, four units by four, so the vegetable has to be brought right over this spot
// and not merely to the edge of the board.
constexpr Rect kMiddleOfBoard{533, 371, 4, 4};

using Cut = foccacio_cake::Cut;

/// The tomato and the leaves take one cut, the onion four.
constexpr Cut kSingleCut{false, {532, 367}, {535, 374}, {535, 250}, {535, 350}, 0.16};
// In cutting order: nextCut() takes the entry numbered repeatCount, so the first onion cut uses
// entry 0 and the fourth entry 3. The size of this array also tells cutOnion() when the onion is
// done.
constexpr std::array<Cut, 4> kOnionCuts{{
    {false, {514, 378}, {516, 380}, {509, 250}, {509, 350}, 0.18},
    {false, {604, 370}, {611, 406}, {611, 280}, {611, 380}, 0.18},
    {true, {569, 412}, {549, 419}, {785, 407}, {549, 407}, 0.18},
    {true, {566, 312}, {566, 322}, {740, 301}, {566, 301}, 0.18},
}};

// One stroke takes 0.15 + 0.16 = 0.31 seconds, and the waits in cutLeaves() are built around that.
Action chopAt(double x) {
    return sequence(moveTo(0.15, {x, 250}), moveTo(0.16, {x, 350}));
}

}  // namespace

void foccacio_cake::touchCutting(Vec2 touch) {
    for (Vegetable* each : vegetables()) {
        if (hand->picksUp(each->boardState, each->plate, touch)) liftTool(each->plate, each->onBoard, touch);
    }
    if (hand->picksUp(knifeState, knife, touch)) takeKnife();
}

void foccacio_cake::dragCutting(Vec2 touch) {
    const auto reachesBoard = [touch](Vegetable& it) {
        return carries(it.boardState, it.onBoard, touch, kMiddleOfBoard);
    };
    if (reachesBoard(tomato)) layOnBoard(tomato, Arrival::TomatoKnife);
    if (reachesBoard(leaves)) layOnBoard(leaves, Arrival::LeavesKnife);
    if (reachesBoard(onion)) layOnBoard(onion, Arrival::OnionKnife);

    // The test for Held has to come first. cutGuide() is worked out before carries() is entered,
    // and it reads kOnionCuts[repeatCount]; once the onion is done, other steps count with
    // repeatCount, which may then lie past the four entries.
    const auto meetsKnife = [&](Vegetable& it) {
        return it.cutState == Tool::Held && carries(it.cutState, knife, touch, cutGuide()->box());
    };
    if (meetsKnife(tomato)) cutTomato();
    if (meetsKnife(leaves)) cutLeaves();
    if (meetsKnife(onion)) cutOnion();
}

void foccacio_cake::releaseCutting() {
    for (Vegetable* each : vegetables()) {
        // The leaves and the onion share one resting place; the tomato alone goes back to the
        // common tool home.
        const Vec2 home = each == &tomato ? kToolHome : kLeavesPlate;
        returnTool(each->boardState, Hint::VegetableToBoard, each->onBoard, home, each->plate, hide());
        // The knife has two states: knifeState lets it be picked up, and the cutState of a
        // vegetable tells what it is to cut. flyHome() is given the second, so the first has to be
        // armed separately on landing. The rotation is undone because level onion cuts hold the
        // knife at 270 degrees.
        if (each->cutState == Tool::Held) {
            knife->setRotation(0);
            flyHome(each->cutState, knife, kKnife, arm(knifeState));
        }
    }
}

// The jump and the swelling are separate runs and play together: 0.16 + 0.18 + 0.16 comes to the
// same half second as the jump. The knife is called at once, without waiting for the landing.
void foccacio_cake::layOnBoard(Vegetable& vegetable, Arrival itsKnife) {
    constexpr Vec2 kOnBoard{521, 372};
    vegetable.onBoard->setPosition(kOnBoard);
    vegetable.onBoard->run(jumpTo(0.5, kOnBoard, {.height = 30}));
    vegetable.onBoard->run(scaleTo(0.16, 1.1), scaleTo(0.18, 1.5), scaleTo(0.16, 1));
    burstAt(kOnBoard);
    toolCome(itsKnife);
}

/// Only while the knife is in use: other steps count other things.
const foccacio_cake::Cut& foccacio_cake::nextCut() const {
    // The onion's cutState stays Away through the tomato and the leaves, which is how they get the
    // single cut. During the onion it is Armed, Held or Busy, and repeatCount, the number of cuts
    // already made, picks the entry.
    return onion.cutState == Tool::Away ? kSingleCut : kOnionCuts[repeatCount];
}

Sprite* foccacio_cake::cutGuide() const {
    return cutGuides[nextCut().isLevel ? 2 : 1];
}

void foccacio_cake::takeKnife() {
    for (Vegetable* each : vegetables()) {
        // Hands the knife to whichever vegetable is waiting for it. dragCutting() looks for this
        // Held state to know which cut method to call.
        if (each->cutState == Tool::Armed) each->cutState = Tool::Held;
    }
    if (nextCut().isLevel) knife->setRotation(270);
    cutGuide()->setPosition(nextCut().guide);
    cutGuide()->setVisible(true);
}

// Three strokes there and back, at most 3 * (0.15 + 0.18) = 0.99 seconds, so they are over when
// the callers change the picture after one second. The loop sound is left running here, and each
// caller has to stop it.
void foccacio_cake::chop() {
    const Cut& cut = nextCut();
    cutGuide()->setVisible(false);
    loopSound.start("cutfood_1.mp3");
    knife->setPosition(cut.start);
    knife->run(repeat(3, moveTo(0.15, cut.stroke), moveTo(cut.secondsBack, cut.back)));
}

void foccacio_cake::cutTomato() {
    chop();
    after(1, [this] {
        setAllVisible(tomatoHalves, true);
        tomato.onBoard->setVisible(false);
        loopSound.stop();
        burstAt(tomato.onBoard->position());
    });
    knife->run(wait(2), moveTo(0.5, kKnife), thenGo(Departure::Knife));

    // The hop lasts 1 + 0.3 + 0.2 = 1.5 seconds. The first half lands at 4.5 + 1.5 = 6 and shows
    // some of the pieces; the second lands at 6.3, shows them all and ends the step.
    const Action hop =
        sequence(jumpTo(1, kAbovePieceBowl, {.height = 350}), scaleTo(0.3, 0.6), rotateBy(0.2, 270), hide());
    tomatoHalves[1]->run(wait(4.5), hop, [this] { setAllVisible(tomato.pieces.range(1, 4), true); });
    tomatoHalves[2]->run(wait(4.8), hop, fillPieceBowl(tomato), thenGo(Departure::CutPieces));
}

void foccacio_cake::cutLeaves() {
    chop();
    after(1, [this] {
        leaves.onBoard->setPosition({462, 373});
        leaves.onBoard->setImage("Cut_Grass1_foccacio_cake.png");
        burstAt(leaves.onBoard->position());
        leavesCut->run(show(), moveTo(0.5, {1200, 386}));
    });
    // Follows on from the strokes of chop(). Three more of 0.31 seconds end at 1.93, well before
    // the next run takes the knife home at 3.
    knife->run(wait(1), chopAt(482), chopAt(462), chopAt(442), [this] {
        leaves.onBoard->setImage("leavse_cuted_foccacio_cake.png");
        loopSound.stop();
    });
    knife->run(wait(3), moveTo(0.5, kKnife), thenGo(Departure::Knife));
    hopIntoPieceBowl(leaves, 5.5);
}

void foccacio_cake::cutOnion() {
    // chop() has to run before the count goes up, since it reads nextCut(). The other way round,
    // the first cut would use entry 1 and the fourth would read past the end of kOnionCuts.
    chop();
    const int cut = ++repeatCount;
    // The number is captured as a copy because repeatCount is already back at 0 when the picture
    // of the fourth cut is due.
    after(1, [=, this] {
        onion.onBoard->setImage(numbered("onion_Cut{}_foccacio_cake.png", cut));
        loopSound.stop();
        if (cut == 1) burstAt(onion.onBoard->position());
    });

    const Action comeHome = sequence(wait(1), rotateTo(0, 0), moveTo(0.5, kKnife));
    if (cut < std::ssize(kOnionCuts)) {
        // Not before it is home, or the flight would pull it out of the child's hand.
        knife->run(comeHome, arm(knifeState), arm(onion.cutState));
        return;
    }
    // The counter is shared with other steps, so it is handed back at zero.
    repeatCount = 0;
    knife->run(comeHome, thenGo(Departure::Knife));
    hopIntoPieceBowl(onion, 4.5);
}

void foccacio_cake::hopIntoPieceBowl(Vegetable& vegetable, double delay) {
    vegetable.onBoard->run(wait(delay), jumpTo(1, kAbovePieceBowl, {.height = 350}), rotateBy(0.2, 270),
                           scaleTo(0.3, 0.6), hide(), fillPieceBowl(vegetable), thenGo(Departure::CutPieces));
}

// The vegetable is held by reference until the action runs, so it must be one of the scene's own
// members. clearCutPieces() reads inPieceBowl to choose what comes next, so this has to run before
// the pieces depart.
Action foccacio_cake::fillPieceBowl(Vegetable& vegetable) {
    return [this, &vegetable] {
        setAllVisible(vegetable.pieces, true);
        inPieceBowl = &vegetable;
    };
}

void foccacio_cake::clearCutPieces() {
    sendPieceBowlOff(0);
    // The tomato is followed by the leaves and the leaves by the onion. After the onion the board
    // slides away for one second, while the flash is fully white from 0.5 to 1, so the stove
    // arrives in a cleared scene.
    if (inPieceBowl != &onion) {
        after(1, thenCome(inPieceBowl == &tomato ? Arrival::Leaves : Arrival::Onion));
        return;
    }
    cuttingBoard->run(moveTo(1, {1500, 337}));
    whiteFlash->run(fadeTo(0.5, 255), wait(0.5), fadeTo(0.3, 0), thenCome(Arrival::Stove));
}

}  // namespace zembrolia

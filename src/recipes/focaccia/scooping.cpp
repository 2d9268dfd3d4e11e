// The net gathers one fried vegetable at a time and tips it into the bowl.

#include "recipes/focaccia/focaccia.h"

namespace zembrolia {
namespace {

// Moves the fried pieces from the pan to the bowl, one vegetable at a time. Its scoopState leads
// from Armed through Held and Full to Tipped, and repeatCount holds how many pieces are in the
// net. Tipping fills the bowl, and clearing it arms the next vegetable or, after the onion, goes
// back to the tray.
constexpr Vec2 kBasket{50, -30};  ///< From the middle of the net.

}  // namespace

void foccacio_cake::touchNet(Vec2 touch) {
    if (!hand->picksUp(netState, net, touch)) return;
    toolCome(Arrival::PieceBowl);
    for (Vegetable* each : vegetables()) {
        // Only the vegetable whose turn it is has been armed. A full one keeps its state.
        if (each->scoopState == Scoop::Armed) each->scoopState = Scoop::Held;
    }
    for (Node* half : {netBack, netFront}) liftTool(net, half, touch);
}

void foccacio_cake::dragNet(Vec2 touch) {
    for (Vegetable* each : vegetables()) {
        if (each->scoopState != Scoop::Held && each->scoopState != Scoop::Full) continue;
        for (Node* half : {netBack, netFront}) half->setPosition(touch);
        if (each->scoopState == Scoop::Held) catchPieces(*each);
        // Tested afresh, because catchPieces may just have filled the net.
        if (each->scoopState == Scoop::Full) carryPieces(*each);
    }
}

/// A full net stays where it is, and the next drag carries it on.
void foccacio_cake::releaseNet() {
    for (Vegetable* each : vegetables()) {
        if (each->scoopState != Scoop::Held) continue;
        // The pieces go back to the pan, so the count must start again with them.
        repeatCount = 0;
        for (int i = 1; i <= kPieces; ++i) {
            each->fry[i]->setRotation(0);
            each->fry[i]->setPosition(each->fryHomes[i]);
        }
        handoneway(Hint::ToolToMiddle);
        each->scoopState = Scoop::Returning;
        runOnAll({netBack, netFront}, sequence(backOut(moveTo(0.5, kNet)), hide()));
        net->run(wait(0.5), show(), arm(netState), arm(each->scoopState));
    }
}

void foccacio_cake::catchPieces(Vegetable& vegetable) {
    for (Node* piece : vegetable.fry) {
        // Skipping caught pieces keeps them from being counted twice.
        if (isCaught(piece) || !netBack->intersects(piece)) continue;
        piece->setRotation(0.1);
        piece->setPosition(netFront->position() + kBasket);
        if (++repeatCount == kPieces) vegetable.scoopState = Scoop::Full;
    }
}

void foccacio_cake::carryPieces(Vegetable& vegetable) {
    netBack->setImage(vegetable.fullNetImage);
    for (Node* half : {netBack, netFront}) half->setGlobalZ(1);
    for (Node* piece : vegetable.fry) piece->setPosition(netFront->position() + kBasket);
    // The target is just 2 by 2, so the net has to pass right over that point.
    if (netBack->intersects(Rect{kAbovePieceBowl.x, kAbovePieceBowl.y, 2, 2})) tipNet(vegetable);
}

void foccacio_cake::tipNet(Vegetable& vegetable) {
    constexpr Vec2 kTipping{818, 361};
    repeatCount = 0;
    vegetable.scoopState = Scoop::Tipped;
    netBack->after(1, becomes(kEmptyNet));
    for (Node* half : {netBack, netFront}) {
        half->setGlobalZ(0);
        half->setPosition(kTipping);
        half->setRotation(80);
        half->run(scaleTo(0.5, 0.9), scaleTo(0.5, 1));
        half->run(repeat(2, jumpTo(0.5, kTipping, {.height = 40})));
    }
    // sendPieceBowlOff has shifted the pieces to the right after their earlier use, so they are
    // put back first.
    for (int i = 1; i <= kPieces; ++i) vegetable.pieces[i]->setPosition(vegetable.bowlSpots[i]);
    runOnAll(vegetable.fry, sequence(jumpTo(1, kAbovePieceBowl, {.height = 100}), rotateBy(0.2, 270), hide()));
    burstAt(vegetable.bowlSpots[1], 1.2);
    // The 1.2 seconds cover the pieces' jump of 1 and turn of 0.2.
    run(wait(1.2), fillPieceBowl(vegetable), thenGo(Departure::ScoopedPieces));
}

void foccacio_cake::clearScoopedPieces() {
    sendPieceBowlOff(0.5);
    runOnAll({netBack, netFront}, sequence(rotateTo(0, 0), moveTo(0.5, kNet), hide()));
    net->after(0.5, show());
    if (inPieceBowl == &onion) {
        net->after(0.5, moveTo(0.5, offLeft(kNet)));
        changeToTray();
    } else {
        Vegetable& next = inPieceBowl == &tomato ? leaves : onion;
        // The bowl leaves after 0.5 and takes 1 second, so the next scoop is armed once it has
        // gone.
        net->run(wait(1.5), arm(netState), arm(next.scoopState));
    }
}

void foccacio_cake::changeToTray() {
    const auto change = [this] {
        // Runs inside the flash, which hides the sudden swap.
        setAllVisible(std::array{stove, stoveKnob, stoveFlame, pan, panOil, oilSizzle}, false);
        setAllVisible(oilBubbles, false);
        panSteam->setVisible(false);
        showTray(true);
    };
    whiteFlash->run(wait(2), flashWith(change), thenCome(Arrival::TomatoTopping));
}

}  // namespace zembrolia

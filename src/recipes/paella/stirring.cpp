// The spoon comes three times. Every move of its bowl through the food fills the bar a little.

#include "recipes/paella/paella.h"

namespace zembrolia {

using namespace paella;

namespace {

// Runs the three stirrings as one kind of tool. Each bring method fills a Stir with what differs,
// and bringSpoon turns it into a tool whose isDoneAt does the real work: it dips the spoon,
// changes the food, advances the bar, and returns true when the bar is full enough. That leads to
// finishStir, which clears the bar and sends the spoon away. So the test for success must not be
// called just to ask, for it stirs as well.
constexpr Vec2 kSpoon{949, 247};
constexpr double kSpoonLean = -20;
constexpr Vec2 kBowlOfSpoon{-51, -200};
constexpr float kStirred = 98;
constexpr double kFriedScale = 0.8;

// A point beyond an edge is put back beside it, one unit from the limit tested: (900, 300) becomes
// (809, 326).
Vec2 withinOil(Vec2 at) {
    if (at.x < 364) at.x = 365;
    if (at.x > 810) at.x = 809;
    if (at.y < 327) at.y = 326;
    if (at.y > 639) at.y = 638;
    return at;
}

// The lower limit is higher than for the oil: (300, 400) becomes (365, 466).
Vec2 withinRice(Vec2 at) {
    return {std::clamp(at.x, 365.0, 809.0), std::clamp(at.y, 466.0, 638.0)};
}

}  // namespace

struct Spanish_Paella::Stir {
    CookStep waiting;
    std::function<bool(Vec2)> isDoneAt;
    Sprites pieces;           ///< What fries; none for the rice.
    double beckonsAfter = 0;  ///< From an early release.
    double cheersAfter = 0.5;
    double leavesAfter = 1.5;
};

void Spanish_Paella::bringGarlicSpoon() {
    bringSpoon({.waiting = AwaitGarlicStir,
                .isDoneAt =
                    [this](Vec2 touch) { return stirPieces(trayGarlicPieces.items, "Velka_Garlic_cut.png", touch, 1); },
                .pieces = trayGarlicPieces.items});
}

void Spanish_Paella::bringChorizoSpoon() {
    bringSpoon({.waiting = AwaitChorizoStir,
                .isDoneAt =
                    [this](Vec2 touch) {
                        return stirPieces(chorizoPanSlices.items, "Velka_Chorizo_sausage_use.png", touch, 3);
                    },
                .pieces = chorizoPanSlices.items,
                .beckonsAfter = 0.5});
}

void Spanish_Paella::bringRiceSpoon() {
    bringSpoon({.waiting = AwaitRiceStir,
                .isDoneAt = [this](Vec2 touch) { return stirRice(touch); },
                .cheersAfter = 0.2,
                .leavesAfter = 0.8});
}

// The callback keeps its own copy of `stir`, because the callers pass a temporary that is gone
// long before the stirring ends.
void Spanish_Paella::bringSpoon(const Stir& stir) {
    progressBar->setPercent(0);
    stirSpoon->setRotation(kSpoonLean);
    bringTool({.step = &cookStep,
               .waiting = stir.waiting,
               .resting = stirSpoon,
               .home = kSpoon,
               .whenPutBack = sequence(wait(stir.beckonsAfter), beckon(0.7)),
               .loop = "mix .mp3",
               .onPickUp =
                   [this] {
                       progressBack->setVisible(true);
                       stirSpoon->setRotation(0);
                   },
               .onRelease =
                   [this] {
                       stopStirring();
                       stirSpoon->run(rotateTo(0.5, kSpoonLean));
                   },
               .isDoneAt = stir.isDoneAt,
               .onDone = [this, stir] { finishStir(stir); }},
              sequence(show(), enterFromRight(kSpoon), bounce()));
    // After a release the hand takes the tray's way instead.
    showWay(kBottleToPan);
}

bool Spanish_Paella::dipSpoon(const Sprite* food, Vec2 touch, double probeScale) {
    // The finger holds the spoon away from its bowl: a touch at (600, 500) probes the food at
    // (549, 300). The touch is used as it comes, not the limited position of the spoon.
    const bool isInFood = probeReaches(food, touch + kBowlOfSpoon, probeScale);
    stirSpoon->setImage(isInFood ? "Velka_spoon_use.png" : "Velka_spoon_thumb.png");
    if (isInFood) loopSound.resume();
    return isInFood;
}

/// True once the bar is full enough.
bool Spanish_Paella::advanceBar(double percent) {
    progressBar->setPercent(static_cast<float>(progressBar->percent() + percent));
    return progressBar->percent() >= kStirred;
}

bool Spanish_Paella::stirPieces(Sprites pieces, const std::string& friedImage, Vec2 touch, double probeScale) {
    stirSpoon->setPosition(withinOil(touch));
    if (!dipSpoon(oilSpread, touch, probeScale)) return false;
    for (Sprite* piece : pieces) {
        piece->run(wait(0.6), becomes(friedImage), wait(0.1), scaleTo(0.5, kFriedScale));
        // Counts for each piece, so more pieces fill the bar faster: ten add 0.6 a move and need
        // about 164 moves. The return can leave later pieces out of the last move; finishStir
        // brings them all to the same scale.
        if (advanceBar(0.06)) return true;
    }
    return false;
}

/// The white rice fades into the yellow, one shade for each move.
bool Spanish_Paella::stirRice(Vec2 touch) {
    if (!dipSpoon(panRice, touch, 3)) return false;
    stirSpoon->setPosition(withinRice(touch));
    panRice->setOpacity(panRice->opacity() - 1);
    paellaRice->setOpacity(paellaRice->opacity() + 1);
    // Started only when idle, or each move would add another endless animation. stopStirring ends
    // it on release, and the next move in the rice starts it again.
    if (!panRice->isRunningActions()) panRice->run(forever(animate(numbered("Velka_Rice_use_{}.png", 1, 2), 0.5)));
    // At 0.4 a move the bar needs about 245 moves, and each of them shifts the opacity by one.
    return advanceBar(0.4);
}

void Spanish_Paella::stopStirring() {
    stirSpoon->setImage("Velka_spoon_thumb.png");
    panRice->stopActions();
}

void Spanish_Paella::finishStir(const Stir& stir) {
    stopStirring();
    audio::stopAll();
    // Settles pieces whose own shrinking, which begins 0.7 s after a move, is not over yet.
    runOnAll(stir.pieces, scaleTo(0.1, kFriedScale));
    progressBack->setVisible(false);
    progressBar->setPercent(0);

    stirSpoon->setVisible(false);
    // The twin takes over at the very spot where the spoon is hidden. Both then fly home and later
    // leave together, so the hidden spoon is in the same place as the one on view.
    stirSpoonTwin->setPosition(stirSpoon->position());
    stirSpoonTwin->setVisible(true);
    runOnAll({stirSpoon, stirSpoonTwin}, together(flyHome(kSpoon), rotateTo(0.5, kSpoonLean)));
    cheerAfter(stir.cheersAfter);
    sendAway(following(toolCounter), stir.leavesAfter);
}

void Spanish_Paella::removeSpoon() {
    runOnAll({stirSpoon, stirSpoonTwin}, exitRight(kSpoon));
}

}  // namespace zembrolia

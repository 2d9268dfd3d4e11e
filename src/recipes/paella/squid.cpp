// One squid is fried and lifted out with tongs; another is cut into six.

#include "recipes/paella/paella.h"

namespace zembrolia {

using namespace paella;

namespace {

// The slide ends where the finger puts the tips of the tongs over the squid, before and after a miss.
constexpr HintPath kTongsToPan{{194, 49}, {680, 459}};
constexpr Vec2 kTipsOfTongs{-134, -140};
// Added to the position of the tongs to place the squid: with the tongs at (900, 300) it hangs at
// (716, 160).
constexpr Vec2 kSquidInTongs{-184, -140};

constexpr int kCuts = 5;
// One place more than there are cuts, because the knife moves on after the fifth cut too, to 813.
// The plate likewise has six spots, as five cuts make six pieces.
constexpr Numbered<double, kCuts + 1> kKnifeX{523, 566, 615, 672, 730, 813};
constexpr double kKnifeY = 105;
constexpr Numbered<Vec2, kCuts + 1> kPlateSpots{
    {{{228, 301}, {197, 243}, {229, 361}, {130, 312}, {320, 314}, {274, 247}}}};

}  // namespace

void Spanish_Paella::bringRawSquid() {
    squidTray->run(arriveAt(kTray));
    bringTool({.step = &cookStep,
               .waiting = AwaitRawSquid,
               .resting = squidPlate,
               .twin = heldSquid,
               .home = kSquidOnTray,
               .whenPutBack = beckon(1),
               .onPickUp =
                   [this] {
                       // The squid can be taken while its tray is still sliding in. Stopping alone
                       // would leave the tray halfway, so it is also put in its place.
                       squidTray->stopActions();
                       squidTray->setPosition(kTray);
                   },
               .onRelease = [this] { squidTray->run(beckon(1)); },
               .isDoneAt = toolTouches(dropTarget),
               .onDone = [this] { frySquid(); }},
              arriveAt(kSquidOnTray));
}

// The tray stays where it is, since carryFriedSquid needs it as the goal for the fried squid. The
// move and the endless change of frames are run separately, so that they play at the same time.
void Spanish_Paella::frySquid() {
    heldSquid->setVisible(false);
    panSquid->run(show(), moveTo(1, {521, 300}));
    panSquid->run(forever(animate(numbered("Velka_Squid_use_{}.png", 1, 2), 0.8)));
    cookFor(6);
    after(0.9, randomSound);
    bring(Group::Tongs, 6.5);
}

void Spanish_Paella::bringTongs() {
    dropTarget->setPosition({509, 324});
    dropTarget->setScale(2);
    bringTool({.step = &cookStep,
               .waiting = AwaitTongs,
               .resting = tongs,
               .home = kTongs,
               .hint = kTongsToPan,
               .whenPutBack = beckon(1),
               .onRelease =
                   [this] {
                       // A miss slides the target from y 324 up to 390, where it stays for the
                       // next tries.
                       dropTarget->run(moveTo(0.5, {516, 390}));
                   },
               .isDoneAt = probeIsOverPan(kTipsOfTongs, 2),
               .onDone = [this] { liftSquid(); }},
              sequence(moveTo(0.5, kTongs + Vec2{30, 0}), moveTo(0.5, kTongs)));
}

// Swaps the squid in the pan and the bare tongs for the loaded tongs and a separate fried squid,
// starting from where the tongs are. The step changes only after 0.5 s, when the lift of 0.2 s is
// over.
void Spanish_Paella::liftSquid() {
    constexpr Vec2 kLifted{704, 628};
    panSquid->setVisible(false);
    tongsWithSquid->run(place(tongs->position()), show(), moveTo(0.2, kLifted));
    friedSquid->run(place(tongs->position() + kSquidInTongs), show(), moveTo(0.2, {528, 484}));
    tongs->run(hide(), moveTo(0.2, kLifted));
    after(0.5, [this] {
        cookStep = HoldFriedSquid;
        showWay({{719, 564}, {971, 67}});
    });
}

/// The tongs follow any finger, whether or not it has let go since the lift.
void Spanish_Paella::carryFriedSquid(Vec2 touch) {
    dismiss(hintHand);
    tongsWithSquid->setPosition(touch);
    friedSquid->setPosition(touch + kSquidInTongs);
    if (!friedSquid->intersects(squidTray)) return;

    // One above HoldFriedSquid, so the squid no longer counts as held.
    cookStep = SquidOnTray;
    friedSquid->setPosition(kSquidOnTray);
    tongsWithSquid->setVisible(false);
    // The bare tongs were left hidden at the lifting point, so they are moved to the finger before
    // they replace the loaded ones.
    tongs->setPosition(touch);
    tongs->setVisible(true);
    cheerAfter(0.4, {520, 482});
    sendAway(Group::StoveLeaves, 0.8);
}

// Undoes liftSquid when the squid is let go before it reaches the tray. The step returns to
// AwaitTongs, so the squid has to be lifted again, and the bare tongs fly home from the point
// where liftSquid left them hidden.
void Spanish_Paella::dropSquidBackInPan() {
    cookStep = AwaitTongs;
    audio::play("tool_back.mp3");
    friedSquid->setVisible(false);
    tongsWithSquid->setVisible(false);
    panSquid->setVisible(true);
    tongs->run(show(), flyHome(kTongs), beckon(0.7));
    showWay(kTongsToPan);
}

void Spanish_Paella::bringSquidBoard() {
    cookStep = FirstSquidCut;
    audio::play("tool_comes in-1.mp3");
    chopBoard->run(moveTo(0.1, kBoard));
    boardSquid->run(moveTo(0.1, kOnBoard));
    raiseKnife({kKnifeX[1], kKnifeY});
    piecePlate->run(moveTo(0.5, kSmallPlate + Vec2{30, 0}), moveTo(0.5, kSmallPlate), bounce());
    pointAt({582, 40}, 0.5);
}

void Spanish_Paella::cutSquid() {
    // Each cut takes two steps: 19 gives cut 1, 21 gives cut 2 and 27 gives cut 5. Adding one at
    // once makes awaitsCut false until the step goes up again 0.6 s later. After the fifth cut it
    // stays at 28.
    const int cut = (cookStep - FirstSquidCut) / 2 + 1;
    ++cookStep;
    chop({kKnifeX[cut], kKnifeY}, {kKnifeX[cut], 122});
    audio::play("cutfood_Velka.mp3");
    cutThrough(0.6);
    boardSquid->after(0.6, becomes(numbered("Velka_Squid_fram_{}.png", cut + 1)));
    squidPieces[cut]->run(wait(0.6), show(), toss(0.5, kPlateSpots[cut]), bounce(1.3));
    moveKnifeOn({kKnifeX[cut + 1], kKnifeY});
    if (cut < kCuts) return after(0.6, [this] { ++cookStep; });

    // What is left of the squid follows by itself.
    cutThrough(1.2);
    // The second stroke, at 1.2 s, frees the sixth piece, so the whole squid has left the board by
    // then.
    boardSquid->after(1.2, hide());
    squidPieces[cut + 1]->run(wait(1.2), show(), backOut(jumpTo(0.3, kPlateSpots[cut + 1], {.height = 200})),
                              bounce(1.3));
    cheerAfter(1.5, {554, 453});
    sendAway(Group::SquidBoardLeaves, 2.5);
}

// ToolOut returns straight after this, so the next group is brought from here. The plate and the
// pieces are separate sprites; with the same bounce and the same exit, each from its own place,
// they leave as one.
void Spanish_Paella::removeSquidBoard() {
    clearBoard();
    piecePlate->run(bounce(), exitLeft(kSmallPlate));
    for (int i = 1; i <= squidPieces.size(); ++i) squidPieces[i]->run(bounce(), exitLeft(kPlateSpots[i]));
    flashAfter(0.4);
    bring(Group::StoveAgain, 1.1);
}

}  // namespace zembrolia

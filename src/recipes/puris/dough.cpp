// The dough is rolled flat, eight rounds are cut from it, and they hop onto a plate.

#include "recipes/puris/puris.h"

namespace zembrolia {
namespace {

constexpr Vec2 kBreadNear{512, 148};
constexpr Vec2 kBreadFar{512, 470};
// From the cutter's position down to the point that has to reach a ring.
constexpr Vec2 kCutterEdge{0, -70};
// In the order of the rings, each place 57 to 60 above its ring, so that the cutter's lower part
// covers the round.
constexpr Numbered<Vec2, paniPuri::kShapes> kCutterOnShape{
    {{{459, 470}, {306, 422}, {270, 328}, {426, 264}, {608, 278}, {694, 367}, {630, 450}, {479, 373}}}};

}  // namespace

void paniPuri::dragBread() {
    if (!tipTouches(doughTarget, {0, 0}, 1)) return;
    step = Step::AwaitRolling;
    bread.inHand->run(moveTo(0.1, kBreadNear));
    toolCompleteTimer.once(0.1);
    after(1, invite(Tap::Bread));
}

// Handles both taps. The first rolls for three seconds and then waits for another tap; the second
// rolls for two and leads on to the cutter.
void paniPuri::rollDough() {
    // The step moves on at once, so the first tap has to set it back to AwaitRolling later.
    acceptTap(Step::AwaitCutter, "pick_up_tool.mp3");
    const bool isFirstTap = ++doughTapCount == 1;
    const int strokes = isFirstTap ? 3 : 2;  // A second each.
    bread.inHand->run(repeat(strokes, moveTo(0.5, kBreadFar), moveTo(0.5, kBreadNear)));
    loopFor(strokes, "cotton_bud_rub_2.mp3", 0);
    toolCompleteTimer.once(strokes);

    constexpr const char* kFrames = "Bread_anim_{}_pani_puri.png";
    if (isFirstTap) {
        flour->after(1, animate(numbered(kFrames, 1, 3), 1));
        after(4, sequence([this] { step = Step::AwaitRolling; }, invite(Tap::Bread)));
    } else {
        // Takes up the frames at 3, where the first tap's range ended, so the dough does not jump.
        flour->run(animate(numbered(kFrames, 3, 5), 1));
        toolOutTimer.once(2.2);
        toolComeTimer.once(4);
    }
}

void paniPuri::takeCutter() {
    pickUp(cutter, {{cutter}}, [this] { touchState = TouchState::Free; });
    // This shows the rings of finished shapes too, but cutShape has scaled those to 0, so they
    // stay unseen.
    setAllVisible(cutRings, true);
}

void paniPuri::dragCutter() {
    for (int shape = 1; shape <= kShapes; ++shape) {
        // Returns at the first hit, since cutShape takes the cutter out of the player's hand: one
        // pick-up cuts one shape.
        if (!isCut[shape] && tipTouches(cutRings[shape], kCutterEdge)) return cutShape(shape);
    }
}

void paniPuri::cutShape(int shape) {
    step = Step::AwaitCutPuris;
    isCut[shape] = true;
    cutRings[shape]->setScale(0);
    shapeOutlines[shape]->after(1.5, hide());
    cutPuris[shape]->after(1.5, show());
    cutter->run(moveTo(0.1, kCutterOnShape[shape]));
    // Starts together with the move above. The cutter lifts off at 0.2 + 1 + 0.3 = 1.5, when the
    // outline gives way to the cut puri, and is home at 2. By then cutCount includes this shape,
    // so after the eighth the cutter is not freed again.
    cutter->run(wait(0.2), jumpBy(1, {0, 0}, {.height = 20, .jumps = 3}), wait(0.3), goHome(), [this] {
        if (cutCount < kShapes) becomeFree(Step::AwaitCutter);
    });
    loopFor(1, "Shape_Click.mp3");

    if (++cutCount < kShapes) return;
    resetRings(cutRings.items);
    toolCompleteTimer.once(2);
    toolOutTimer.once(2.2);
    toolComeTimer.once(4);
}

void paniPuri::releaseCutter() {
    putBack();
    setAllVisible(cutRings, false);
}

void paniPuri::touchCutPuris(Vec2 touch) {
    for (int puri = 1; puri <= kShapes; ++puri) {
        // A touch where several puris overlap sends all of them to the plate.
        if (!isPlated[puri] && cutPuris[puri]->contains(touch)) stackOnPlate(puri);
    }
    if (platedCount < kShapes) return;
    toolCompleteTimer.once(1.5);
    flashTimer.once(2.5);
    after(4, invite(Tap::Stove));
}

void paniPuri::stackOnPlate(int puri) {
    acceptTap(Step::AwaitStove, "pick_up_tool.mp3");
    isPlated[puri] = true;
    cutRings[puri]->setVisible(false);
    // Later puris are drawn over earlier ones. The count is raised here, before the landing height
    // is worked out: the first lands at 76 + 10 = 86, the eighth at 156.
    cutPuris[puri]->setGlobalZ(++platedCount);
    // Takes 0.5 + 0.2 + 0.1 = 0.8 seconds, and only then may the next puri be touched.
    cutPuris[puri]->run(together(moveTo(0.5, {865, 200}), rotateBy(0.5, 360)), jumpBy(0.2, {0, 0}, {.height = 100}),
                        moveTo(0.1, {865, 76 + 10 * platedCount}), [this] {
                            if (platedCount < kShapes) becomeFree(Step::AwaitCutPuris);
                        });
    praiseTimer.once(0.5);
}

}  // namespace zembrolia

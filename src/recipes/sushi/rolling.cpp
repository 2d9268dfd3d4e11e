// Three taps, anywhere, roll the mat up, and three more peel it off the roll.

#include "recipes/sushi/sushi.h"

namespace zembrolia {
namespace {

constexpr Numbered<Vec2, 6> kStars{{{{504, 103}, {504, 113}, {507, 226}, {587, 229}, {527, 262}, {527, 262}}}};
constexpr Vec2 kMatUnderRoll{526, 260};

// Both moves go to fixed points, so the node ends 5 below `place` and not on it; a loop starts its
// next bob from there without drifting.
Action bobAbout(Vec2 place) {
    return repeat(2, moveTo(0.1, place + Vec2{0, 5}), moveTo(0.1, place - Vec2{0, 5}));
}

void introduceArrow(Node* arrow) {
    arrow->run(wait(1.3), show(), forever(bobAbout(arrow->position()), wait(1.1)));
}

void shiftArrow(Node* arrow, Vec2 place, bool hides = true) {
    arrow->stopActions();
    if (hides) arrow->setVisible(false);
    arrow->setPosition(place);
    arrow->run(forever(wait(1.2), show(), bobAbout(place)));
}

Action stretch(double seconds, double width) {
    return sequence(scaleTo(seconds, {width, 1}), scaleTo(seconds, 1));
}

}  // namespace

/// One picture takes the place of the mat and all that lies on it.
void sushi::offerRoll() {
    runOnAll({rollLayer, noriSheet, bambooMat, matShadow}, sequence(wait(1.2), hide()));
    rollFrame->run(wait(1.2), show(), jumpTo(0.1, {522, 269}, {.height = 100}), sound("jump_once.mp3"), [this] {
        appreciate_sound();
        starPl({538, 276});
    });
    introduceArrow(arrowUp);
}

void sushi::rollMat() {
    // Steps 20 to 25 give taps 1 to 6, and the pictures run one ahead: the first tap shows number
    // 2, the sixth number 7.
    const int tap = int(step) - int(Step::FirstRollTap) + 1;
    audio::play("touch_obj.mp3");
    rollFrame->setImage(numbered("animation_{}_morvi.png", tap + 1));
    rollFrame->run(repeat(2, stretch(0.1, 1.05)));
    moveArrows(tap);
    if (step == Step::LastRollTap) carryRollToBoard();

    // `next` is captured before `step` turns Busy below. Busy lies outside the range of roll taps,
    // so touches in the next 0.1 seconds don't roll further. After the sixth tap 25 becomes 26,
    // which is FirstCut.
    after(0.1, [this, tap, next = following(step)] {
        starPl(kStars[tap]);
        step = next;
    });
    step = Step::Busy;
}

void sushi::moveArrows(int tap) {
    switch (tap) {
        case 1: return shiftArrow(arrowUp, {540, 225});
        case 2: dismiss(hintHand); return shiftArrow(arrowUp, {540, 250}, false);
        case 3: dismiss(arrowUp); return introduceArrow(arrowDown);
        case 4: return shiftArrow(arrowDown, {542, 263});
        case 5: return shiftArrow(arrowDown, {542, 233});
        default: return dismiss(arrowDown);
    }
}

void sushi::carryRollToBoard() {
    whiteFlash->run(wait(0.2), show(), fadeTo(0.6, 255), fadeTo(0.4, 0));
    rollFrame->after(0.25, hide());
    cutFrame->run(wait(0.25), show(), wait(0.8), sound("jump_once.mp3"), jumpTo(0.1, {748, 263}, {.height = 200}),
                  stretch(0.08, 1.08), [this] {
                      particleTouch({758, 259});
                  });
    // The mat was hidden by offerRoll and comes back under the roll at 0.25 seconds, just as
    // cutFrame replaces rollFrame. It shrinks, then leaves for x = 526 - 2000 = -1474.
    bambooMat->setPosition(kMatUnderRoll);
    bambooMat->run(wait(0.25), show(), wait(0.5), scaleTo(0.08, 0.8), moveTo(0.1, kMatUnderRoll + kFarLeft));
    after(0.3, [this] { toolCome(Arrival::Board); });
    after(1.5, [this] { toolCome(Arrival::SushiDish); });
    knife->run(wait(2.1), moveTo(0.4, kKnife), backOut(scaleTo(0.3, 1.3)), backIn(scaleTo(0.3, 1)));
}

}  // namespace zembrolia

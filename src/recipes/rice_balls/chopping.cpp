// Each of four taps on the knife sends a slice flying to the dish.

#include "recipes/rice_balls/rice_balls.h"

namespace zembrolia {
namespace {

/// The knife cuts at one x and then hops to the next.
constexpr Numbered<double, Recipe3::kBalls + 1> kKnifeX{599, 639, 659, 689, 699};

// A stroke, down and up, lasts 0.2 seconds. Three fill the 0.6 that pass before the pictures
// change; cut 2 of meats 1 and 4 and cut 4 of meat 2 take just one.
int strokesOf(int meat, int cut) {
    const bool isQuick = cut == 2 ? meat == 1 || meat == 4 : cut == 4 && meat == 2;
    return isQuick ? 1 : 3;
}

// Cut 2 of meat 3 gives "meat3_animation03.png". Meat 1 has names of its own, and the last of them
// breaks even that pattern.
std::string meatAfter(int meat, int cut) {
    if (meat != 1) return numbered("meat{}_", meat) + numbered("animation0{}.png", cut + 1);
    return cut == Recipe3::kBalls ? "meatanimation_05.png" : numbered("meat_animation_0{}.png", cut + 1);
}

}  // namespace

void Recipe3::cutMeat() {
    const int cut = int(step) - int(Step::AwaitFirstCut) + 1;
    dismiss(hintHand);
    audio::play("touch_obj.mp3");
    audio::play("cutfood_1.mp3");
    chopWithKnife(cut);
    flySliceToDish(cut);
    meatPieces[chosenMeat]->after(0.6, becomes(meatAfter(chosenMeat, cut)));
    // `next` is taken before `step` turns Busy below, so the fourth cut, at step 5, leads on to 6,
    // AwaitSpoon.
    after(0.9, [this, next = Step(int(step) + 1)] { step = next; });
    step = Step::Busy;
    if (cut < kBalls) return;

    after(1, [this] { toolOUT(Departure::Knife); });
    after(4.8, [this] { toolIN(Arrival::Rice); });
    after(6.1, [this] { handoneway(Hint::SpoonToBowl); });
}

void Recipe3::chopWithKnife(int cut) {
    knife->run(backOut(scaleTo(0.2, 1.1)), backIn(scaleTo(0.2, 1)));
    knife->run(repeat(strokesOf(chosenMeat, cut), moveTo(0.1, {kKnifeX[cut], 220}), moveTo(0.1, {kKnifeX[cut], 200})));
    knife->run(wait(0.6), becomes("knife_change.png"), wait(0.3), becomes("knifes.png"));
    // The jump waits until three strokes are over. After cut 4 it reads kKnifeX[5], which is why
    // that table has one entry more than there are cuts.
    knife->after(0.7, jumpTo(0.2, {kKnifeX[cut + 1], 220}, {.height = 200}));
}

void Recipe3::flySliceToDish(int cut) {
    // The sprites were built with the pictures of meat 1.
    if (chosenMeat != 1) {
        cutSlices[cut]->setImage(numbered("slice_cut_{}.png", chosenMeat));
        dishSlices[cut]->setImage(numbered("slice_{}.png", chosenMeat));
    }
    const Vec2 overDish = cut == 1 && chosenMeat == 1 ? Vec2{167, 268} : Vec2{157, 301};
    cutSlices[cut]->run(wait(0.6), show(), sound("jumping.mp3"),
                        together(backOut(jumpTo(0.3, overDish, {.height = 200})), rotateTo(0.3, cut == 1 ? 90 : 180)),
                        hide());
    // Appears at 0.9, just as the flying slice lands and hides.
    dishSlices[cut]->run(wait(0.9), show(), scaleTo(0.1, {1, 1.1}), scaleTo(0.1, 1),
                         [this, cut] { starPl(kDishSlices[cut]); });
}

}  // namespace zembrolia

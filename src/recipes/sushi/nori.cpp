// The sheet of nori slides from its box on to the bamboo mat.

#include "recipes/sushi/sushi.h"

namespace zembrolia {
namespace {

constexpr Rect kSheetTarget{327, 258, 3, 3};
constexpr Vec2 kSheetOnMat{306, 232};

}  // namespace

void sushi::openBox() {
    dismiss(hintHand);
    step = Step::HoldSheet;
}

void sushi::dragSheet(Vec2 touch) {
    dismiss(hintHand);
    noriSheet->setPosition({touch.x, 245});
}

void sushi::releaseSheet() {
    dismiss(hintHand);
    if (!noriSheet->intersects(kSheetTarget)) {
        audio::play("drop2.mp3");
        noriSheet->run(moveTo(0.7, kSheetInBox));
        after(1.5, [this] { handoneway(Hint::SheetToMat); });
        step = Step::AwaitLid;
        return;
    }
    audio::play("jump_once.mp3");
    // It may still be sliding in, and the end of that slide would take it back to the box.
    noriSheet->stopActions();
    noriSheet->run(jumpTo(0.4, kSheetOnMat, {.height = 100}));
    after(0.6, [this] { toolOUT(Departure::NoriBox); });
    after(0.8, [this] { particleTouch({308, 229}); });
    offerRice();
}

}  // namespace zembrolia

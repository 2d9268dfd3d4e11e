// Three taps of the knife cut the omelette into four slices, which hop into their places.

#include "recipes/omelette/omelette.h"

namespace zembrolia {
namespace {

constexpr int kLastCut = Tamagoyaki_Recipe::kSlices - 1;
// Indexed from one by the cut, and running from right to left: cut 1 is at x 633 and cut 3 at 356.
constexpr Numbered<Vec2, kLastCut> kKnifeUp{{{{633, 314}, {467, 313}, {356, 303}}}};
constexpr Numbered<Vec2, kLastCut> kKnifeDown{{{{633, 235}, {467, 229}, {356, 223}}}};

}  // namespace

void Tamagoyaki_Recipe::dragKnife(Vec2 touch) {
    carry({omeletteKnife}, touch);
    if (!omeletteKnife->intersects(choppingRing)) return;

    knifeState = Knife::Laid;
    // For a moment the knife is neither held nor ready to cut, which separates laying it down from
    // the first tap.
    after(0.2, [this] { knifeState = Knife::AwaitCut; });
    omeletteKnife->setPosition(kKnifeUp[1]);
    applaud(kKnifeUp[1]);
    ArrowCome(Arrow::OmeletteKnife, 0.2);
}

void Tamagoyaki_Recipe::releaseKnife() {
    knifeState = Knife::Ready;
    omeletteKnife->run(flyHome());
    missTarget(Hint::Knife);
}

void Tamagoyaki_Recipe::sliceOmelette() {
    const int cut = ++sliceCount;
    knifeState = Knife::Cutting;
    cutSound.start("cutfood_1.mp3");
    praiseTimer.once(2.1);
    if (cut > kLastCut) return;  // One tap too many is only heard.

    ArrowHide();
    after(1, [this] {
        knifeState = Knife::AwaitCut;
        GenralParticleLarge({502, 338});
    });
    const Action down = moveTo(0.3, kKnifeDown[cut]);
    const Action up = moveTo(0.3, kKnifeUp[cut]);
    // The first cut leaves out the last upstroke, so its sawing takes 0.9 seconds against 1.2 for
    // the others. The callback then shows the omelette one picture on: cut 1 gives picture 2.
    const Action saw = sequence(down, up, down, cut == 1 ? Action() : up, [this, cut] {
        cutSound.stop();
        wholeOmelette->setImage(numbered("Cut_Egg_Pmlet_{}_t_vosk.png", cut + 1));
        partSlice(cut);
    });
    if (cut < kLastCut) return omeletteKnife->run(saw, moveTo(0.5, kKnifeUp[cut + 1]));

    // Three cuts part only slices 1 to 3. What is left of the whole omelette becomes slice 4, once
    // the knife is home at 1.2 + 0.5 = 1.7 seconds.
    omeletteKnife->run(saw, flyHome(), [this] {
        knifeState = Knife::Finished;
        wholeOmelette->setVisible(false);
        partSlice(kSlices);
    });
    arrangeSlices();
    // The knife waits for a tap again from 1 second until it is Finished at 1.7, so an extra tap
    // can start the sound after the saw has stopped it. This ends it.
    after(2, [this] { cutSound.stop(); });
    finishStage(2);
}

void Tamagoyaki_Recipe::partSlice(int slice) {
    omeletteSlices[slice]->run(show(), wobble(0.2, 1, 90));
}

void Tamagoyaki_Recipe::arrangeSlices() {
    for (int i = 1; i <= kSlices; ++i) {
        Sprite* slice = omeletteSlices[i];
        const Vec2 spot = plateSlices[i]->position();
        // The wait outlasts the last cut, so all four slices are showing before they hop. After
        // 1.5 seconds of movement the plate's own picture of the slice appears, and the last slice
        // alone brings the sound.
        slice->run(
            wait(2.8), jumpTo(0.5, slice->position(), {.height = 30}), moveTo(0.5, spot + Vec2{0, 30}),
            together(moveTo(0.5, spot), rotateTo(0.5, 360)), [this, i] { plateSlices[i]->setVisible(true); },
            i == kSlices ? sound("yummy 3.mp3") : Action());
    }
}

}  // namespace zembrolia

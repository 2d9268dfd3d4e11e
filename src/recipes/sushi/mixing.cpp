// The spoon is rubbed through the rice until the bar is full.

#include "recipes/sushi/sushi.h"

namespace zembrolia {
namespace {

/// The first of these that the spoon covers decides how the stirred rice looks.
constexpr Numbered<Vec2, 4> kBowlZones{{{{353, 214}, {520, 214}, {363, 166}, {511, 286}}}};

/// Keeps the stirring spoon over the bowl: at an edge it stays level with where it last stirred.
Vec2 overBowl(Vec2 spoon, Vec2 last) {
    if (spoon.x <= 239) spoon = {240, last.y};
    if (spoon.x >= 622) spoon = {620, last.y};
    if (spoon.y <= 242) spoon = {last.x, 240};
    if (spoon.y >= 365) spoon = {last.x, 364};
    return spoon;
}

}  // namespace

void sushi::takeMixingSpoon() {
    dismiss(hintHand);
    loopSound.arm("vun_mix.mp3");
    progressBack->setVisible(true);
    dismiss(spoonShadow);
    step = Step::HoldMixingSpoon;
}

/// Once the spoon is in the rice another picture stands for it, and it only marks the last stir.
void sushi::dragMixingSpoon(Vec2 touch) {
    dismiss(hintHand);
    if (!spoonInBowl) mixingSpoon->setPosition(touch);
    spoonInUse->setPosition(overBowl(touch, mixingSpoon->position()));
    if (spoonInUse->intersects(vinegarInBowl)) stirRice(touch);
}

void sushi::stirRice(Vec2 touch) {
    spoonInBowl = true;
    loopSound.resume();
    mixingSpoon->setVisible(false);
    mixingSpoon->setPosition(touch);
    spoonInUse->setVisible(true);

    for (int zone = 1; zone <= kBowlZones.size(); ++zone) {
        if (!mixingSpoon->contains(kBowlZones[zone])) continue;
        if (zone == 1) vinegarInBowl->setVisible(false);
        mixingBowl->setImage(numbered("rise_animation_{}_morvi.png", zone));
        break;
    }
    progressBar->setPercent(progressBar->percent() + 1);
    if (progressBar->percent() == 100) finishMixing();
}

void sushi::releaseMixingSpoon() {
    spoonInBowl = false;
    spoonInUse->setVisible(false);
    mixingSpoon->setVisible(true);
    putBack(mixingSpoon, kMixingSpoon);
    // The shadow may have been stopped while it was still sliding in.
    spoonShadow->run(wait(0.7), place(kMixingSpoon), show());
    step = Step::AwaitMixingSpoon;
}

void sushi::finishMixing() {
    spoonInUse->setVisible(false);
    mixingSpoon->setVisible(true);
    audio::stopAll();
    particleTouch({515, 240});
    mixingBowl->setImage("rise_animation_5_morvi.png");
    vinegarInBowl->setVisible(false);

    after(0.5, [this] { progressBack->setVisible(false); });
    after(1, [this] { toolOUT(Departure::MixingSpoon); });
    after(2, [this] { toolOUT(Departure::MixingBowl); });
    whiteFlash->run(wait(2.5), show(), whiteOut());
    after(3.2, [this] { toolCome(Arrival::Mat); });
    after(4, [this] { toolCome(Arrival::NoriBox); });
    after(7.1, [this] { handoneway(Hint::SheetToMat); });
    step = Step::AwaitLid;
}

}  // namespace zembrolia

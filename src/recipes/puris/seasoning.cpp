// Shaking spices over a bowl and stirring them in, which go alike for the water and the masala.

#include "recipes/puris/puris.h"

namespace zembrolia {

// Answers for both the awaiting and the holding step, so touchBegan and touchMoved can share it.
// Salt and chaat serve two stages, and null means that no shaker is in turn.
const paniPuri::Shaker* paniPuri::currentShaker() const {
    switch (step) {
        case Step::AwaitWaterSalt:
        case Step::HoldWaterSalt:
        case Step::AwaitSalt:
        case Step::HoldSalt: return &salt;
        case Step::AwaitWaterChaat:
        case Step::HoldWaterChaat:
        case Step::AwaitChaat:
        case Step::HoldChaat: return &chaat;
        case Step::AwaitPepper:
        case Step::HoldPepper: return &pepper;
        case Step::AwaitCumin:
        case Step::HoldCumin: return &cumin;
        case Step::AwaitChilli:
        case Step::HoldChilli: return &chilli;
        default: return nullptr;
    }
}

void paniPuri::dragShaker(const Shaker& shaker) {
    // Salt and chaat are used over both bowls, so the step picks the target: HoldWaterSalt is 38,
    // below AwaitOnion's 43, and HoldSalt is 52.
    if (!shaker.inHand->intersects(step < Step::AwaitOnion ? waterTarget : masalaTarget)) return;
    advance(1);
    constexpr Vec2 kOverBowl{600, 450};
    // Four rounds of 0.25 + 0.25 s make 2 s, the length of the sound loop and of the fade below.
    // The stream waits 0.2 s, while the shaker moves into place and turns over.
    const auto shake = [](Vec2 place) { return repeat(4, moveTo(0.25, place + Vec2{10, 10}), moveTo(0.25, place)); };
    shaker.inHand->run(moveTo(0.1, kOverBowl), rotateTo(0.1, -120), shake(kOverBowl), rotateTo(0.1, 0), goHome(),
                       setDown(shaker));
    shaker.stream->run(wait(0.2), show(), shake(kShakerStream), hide());
    if (shaker.sprinkling) shaker.sprinkling->after(0.2, fadeTo(2, 255));
    loopFor(2, "SaltSound.mp3");
    changeTools(2.8);
}

void paniPuri::takeStirringSpoon(Sprite* spoon) {
    pickUp(spoon, {{spoon}}, invite(Hint::ToBowl));
    progressBack->run(glideTo({524, kProgressParked.y}, 0.5));
}

void paniPuri::stirOnce(const Stir& stir) {
    // The spoon's only action while it stirs is to wait for the end of the clip.
    if (!stir.spoon->isRunningActions()) {
        // The id is kept so that finishing or letting go can cut the clip short.
        stirSoundId = audio::play(stir.clip);
        stir.spoon->run(wait(stir.clipLasts));
    }
    // A layer starting at 0 has reached only 197 when the bar passes 98 percent, and one starting
    // at 255 has dropped to 58. finishStir sets the end values.
    for (Sprite* layer : stir.rising) layer->setOpacity(layer->opacity() + 1);
    for (Sprite* layer : stir.falling) layer->setOpacity(layer->opacity() - 1);
    progressBar->setPercent(progressBar->percent() + 0.5F);
}

void paniPuri::finishStir(const Stir& stir) {
    advance(1);
    audio::stop(stirSoundId);
    progressBar->setPercent(100);
    for (Sprite* layer : stir.rising) layer->setOpacity(255);
    for (Sprite* layer : stir.falling) layer->setOpacity(0);
    // The bar is emptied after it has glided away, at 0.7 s. Left full, it would make isStirred
    // true on the first move of the next spoon.
    progressBack->run(wait(0.2), glideTo(kProgressParked, 0.5), [this] { progressBar->setPercent(0); });
    stir.spoon->after(0.2, moveTo(0.1, stir.spoonRests));
    toolCompleteTimer.once(0.5);
    flashTimer.once(2.5);
}

// The bar's percentage is not reset here, so stirring goes on from there at the next pick-up.
void paniPuri::releaseStirringSpoon() {
    audio::stop(stirSoundId);
    putBack();
}

}  // namespace zembrolia

// The hand mixer, used twice: to beat the eggs, and to mix the vegetables in. Each move of the finger counts.

#include <cmath>

#include "recipes/omelette/omelette.h"

namespace zembrolia {
namespace {

constexpr const char* kMixerStill = "Hand_Mixer_Use_t_vosk.png";
constexpr const char* kMixerRunning = "Hand_Mixer_Use_1_t_vosk.png";
// From the finger to the beaters: a touch at (520, 640) puts the ring at (518, 363), in the middle
// of the bowl.
constexpr Vec2 kToBeaters{-2, -277};
constexpr Vec2 kMixingPlace{522, 369};
// At 0.2 percent a move, the 97 percent that count as mixed take about 485 moves with the beaters
// in the mix.
constexpr double kPercentPerMove = 0.2;
constexpr double kMixedEnough = 97;
constexpr double kPercentPerFrame = 12;
constexpr int kBeatingFrames = 8;

}  // namespace

// The yolks, the milk and the salt are not children of the bowl, so each is moved on its own, in
// the same second, to keep its place in it.
void Tamagoyaki_Recipe::centreMixingBowl() {
    constexpr Numbered<Vec2, kEggs> kYolks{{{{538, 388}, {572, 338}, {485, 327}}}};
    mixingBowl->run(moveTo(1, kMixingPlace));
    for (int i = 1; i <= kEggs; ++i) yolks[i]->run(moveTo(1, kYolks[i]));
    milk.inBowl->run(moveTo(1, {525, 363}));
    salt.inBowl->run(moveTo(1, {545, 358}));
}

// As with the mixing bowl, the contents are separate nodes and must arrive together with both
// halves of the glass bowl.
void Tamagoyaki_Recipe::centreGlassBowl() {
    runOnAll({glassBowlBack, glassBowlFront}, moveTo(1, {532, 372}));
    strainedMix->run(moveTo(1, {525, 339}));
    for (const Vegetable& vegetable : vegetables) vegetable.inGlassBowl->run(moveTo(1, {528, 356}));
    pepper.inBowl->run(moveTo(1, {520, 360}));
}

// The caller says which round this is: Mixer::Beating for the eggs or Mixer::Mixing for the
// vegetables.
void Tamagoyaki_Recipe::takeMixer(Vec2 touch, Mixer held) {
    if (!pickUp(mixerThumb, mixer, touch)) return;
    mixerState = held;
    showProgress();
}

/// Moves the mixer; true if its beaters are in the mix, which then shows a little more.
bool Tamagoyaki_Recipe::whisk(Vec2 touch, Sprite* mix) {
    carry({mixer}, touch);
    mixerRing->setPosition(touch + kToBeaters);
    const bool isInMix = mixerRing->intersects(mix);
    mixer->setImage(isInMix ? kMixerRunning : kMixerStill);
    if (!isInMix) return false;

    // The mix gains one step of opacity on every second move, about 242 in a full round;
    // finishRubbing adds the rest.
    if (++rubCount % 2 == 0) mix->setOpacity(mix->opacity() + 1);
    addProgress(kPercentPerMove);
    playRubClip("mix_bowl_vosk.mp3", 1.46);
    return true;
}

void Tamagoyaki_Recipe::beatEggs(Vec2 touch) {
    if (!whisk(touch, eggMix)) return;
    // At 50 percent this gives ceil(50 / 12) = 5. At 97 it would give 9, so the number is capped
    // at the last frame, 8. It cannot be 0, because whisk has just added progress.
    const int frame = int(std::ceil(progressBar->percent() / kPercentPerFrame));
    eggMix->setImage(numbered("Egg_Mix_{}_t_vosk.png", std::min(frame, kBeatingFrames)));
    if (progressBar->percent() < kMixedEnough) return;

    mixerState = Mixer::Beaten;
    setAllVisible(yolks, false);
    setAllVisible(std::array{milk.inBowl, salt.inBowl}, false);
    finishMixing(eggMix);
}

void Tamagoyaki_Recipe::mixVegetablesIn(Vec2 touch) {
    if (!whisk(touch, allMix)) return allMixSpin->stopActions();
    allMixSpin->setVisible(true);
    // Without this test each move would start the loop again from its first frame.
    if (!allMixSpin->isRunningActions())
        allMixSpin->run(forever(animate(numbered("All_Mix_{}_t_vosk.png", 1, 4), 0.5)));
    if (progressBar->percent() < kMixedEnough) return;

    mixerState = Mixer::Mixed;
    dismiss(allMixSpin);
    setAllVisible(std::array{strainedMix, pepper.inBowl}, false);
    for (const Vegetable& vegetable : vegetables) vegetable.inGlassBowl->setVisible(false);
    finishMixing(allMix);
}

void Tamagoyaki_Recipe::finishMixing(Sprite* mix) {
    // The count starts afresh for the next tool that rubs.
    rubCount = 0;
    mixer->setImage(kMixerStill);
    returnToThumb(mixer, mixerThumb);
    finishRubbing(mix, kMixingPlace, "delicious.mp3");
}

// The mixer returns to the state it was taken from. The bar and rubCount are left alone, so the
// work done so far is kept.
void Tamagoyaki_Recipe::releaseMixer() {
    mixerState = mixerState == Mixer::Beating ? Mixer::Ready : Mixer::Beaten;
    mixer->setImage(kMixerStill);
    allMixSpin->stopActions();
    returnToThumb(mixer, mixerThumb);
    missTarget(Hint::Mixer);
}

// The oil brush shares the rest.

/// Starts the clip again once it has had its `seconds`.
void Tamagoyaki_Recipe::playRubClip(const char* file, double seconds) {
    // Moves come far faster than the clip ends, and without the flag each would start another copy
    // of it.
    if (rubClipIsFresh) return;
    rubClipIsFresh = true;
    mixSoundId = audio::play(file);
    after(seconds, [this] { rubClipIsFresh = false; });
}

void Tamagoyaki_Recipe::finishRubbing(Sprite* result, Vec2 burstAt, const char* word) {
    result->setOpacity(255);
    progressBar->setPercent(100);
    applaud(burstAt);
    audio::stop(mixSoundId);
    audio::play(word);
    finishStage(1);
}

void Tamagoyaki_Recipe::showProgress() {
    progressBack->run(glideTo({522, 33}, 0.5));
}

void Tamagoyaki_Recipe::addProgress(double percent) {
    progressBar->setPercent(float(progressBar->percent() + percent));
}

void Tamagoyaki_Recipe::clearProgress() {
    // The bar is emptied only after it has been parked, so the player does not see it drop to
    // zero.
    progressBack->run(glideTo(kProgressParked), [this] { progressBar->setPercent(0); });
}

}  // namespace zembrolia

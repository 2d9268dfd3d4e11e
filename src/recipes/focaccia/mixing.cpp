// The hand mixer is rubbed about in the bowl until the bar is full.

#include "recipes/focaccia/focaccia.h"

namespace zembrolia {
namespace {

// Follows the mixer from pick-up to finished dough. Each drag moves the mixer and a mark at its
// beaters, and the dough is beaten only while the finger is inside the window. Progress lives in
// the bar itself, so letting go loses none of it. When the bar is full, the bowl and the dough
// step aside and the tray is sent for.
constexpr Vec2 kBeaters{23, -103};  ///< From the finger.
/// With the finger in here, the beaters are down in the dough.
constexpr Rect kMixingWindow{373, 371, 257, 138};
// From an empty bar, 199 beating moves reach the 99.5 at which beatDough finishes.
constexpr float kPercentPerMove = 0.5F;
constexpr double kWhirrLasts = 1.46;

}  // namespace

void foccacio_cake::touchMixer(Vec2 touch) {
    if (!hand->picksUp(mixerState, mixer, touch)) return;
    liftTool(mixer, mixerInBowl, touch);
    progressBack->setScale(1);
    progressBar->setScale(1);
    flourInBowl->stopActions();
    stackMixer(0, 0.2);
}

void foccacio_cake::dragMixer(Vec2 touch) {
    if (mixerState != Mixer::Held) return;
    mixerInBowl->setPosition(touch);
    closeMark->setPosition(touch + kBeaters);
    mixerInBowl->setImage(kMixerAtRest);
    stackMixer(0.2, 0.1);
    // Between the two areas neither branch runs: no progress is made, but sound and animation may
    // play on.
    if (!closeMark->intersects(mixArea)) {
        stopBeating();
    } else if (kMixingWindow.contains(touch)) {
        beatDough();
    }
}

void foccacio_cake::releaseMixer() {
    if (mixerState != Mixer::Held) return;
    handoneway(Hint::ToolToBowl);
    stopBeating();
    stackMixer(0.2, 0.15);
    // Set before the flight home, so that drags during it are ignored.
    mixerState = Mixer::Returning;
    mixerInBowl->run(backOut(moveTo(0.5, kMixerHome)), hide(), arm(mixerState));
    mixer->after(0.5, show());
}

/// The beaters pass in front of the bowl on their way, and work behind its rim.
void foccacio_cake::stackMixer(double mixerZ, double bowlFrontZ) {
    mixerInBowl->setGlobalZ(mixerZ);
    flourBowlFront->setGlobalZ(bowlFrontZ);
}

void foccacio_cake::beatDough() {
    mixerInBowl->setImage("mixer_use2_foccacio_cake.png");
    stackMixer(0.1, 0.2);
    setAllVisible(std::array{saltInBowl, sugarInBowl, oilInBowl, eggWhites[1], eggWhites[2]}, false);
    // The wait on closeMark serves as a timer that keeps the sound from restarting on every move.
    if (!closeMark->isRunningActions()) {
        workSound = audio::play("bowl_mix_new-slower.mp3");
        closeMark->run(wait(kWhirrLasts));
        flourInBowl->run(animate(numbered("Mix_Ani{}_foccacio_cake.png", 1, 5), 0.5));
    }
    progressBar->setPercent(progressBar->percent() + kPercentPerMove);
    if (progressBar->percent() >= 100 - kPercentPerMove) finishMixing();
}

void foccacio_cake::stopBeating() {
    audio::stop(workSound);
    flourInBowl->stopActions();
}

void foccacio_cake::finishMixing() {
    mixerState = Mixer::Finished;
    // Must come before the final picture is set, or the running animation would replace it.
    stopBeating();
    flourInBowl->setImage("Hand_Mix_ani7_foccacio_cake.png");
    burstAt(flourInBowl->position());
    mixerInBowl->setImage(kMixerAtRest);
    mixerInBowl->run(moveTo(0.5, kMixerHome), hide(), thenGo(Departure::Mixer));
    runOnAll({progressBack, progressBar}, sequence(wait(1), scaleTo(0, 0)));

    const auto standAside = [](Vec2 place) { return sequence(moveTo(0.5, place), scaleTo(0, 0.8)); };
    runOnAll({flourBowlBack, flourBowlFront}, standAside({750, 331}));
    flourBowlShadow->run(standAside({760, 217}));
    flourInBowl->run(standAside(kMixedDough));
}

}  // namespace zembrolia

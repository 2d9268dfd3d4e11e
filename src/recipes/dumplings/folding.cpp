// Three times, a round leaves the stack, gets a spoonful of filling and is folded in six taps.

#include "recipes/dumplings/dumplings.h"

namespace zembrolia {
namespace {

constexpr std::string_view kFoldFrames = "pelmeni_making_0{}_pelmeni.png";
// Frame 1 is the filled, open round, so the six taps show frames 2 to 7.
constexpr int kLastFold = 7;
constexpr Vec2 kRoundInWork{534, 424};
constexpr Vec2 kSpoonOverRound{535, 522};
constexpr Rect kSpoonTarget{541, 371, 10, 10};

}  // namespace

void pelmeni::touchFolding(Vec2 touch) {
    for (int i = 1; i <= kFolded; ++i) {
        if (taps(fillingState, doughRounds[i], touch)) layOutRound(i);
    }
    hand->picksUp(spoonState, fillingSpoon, touch);
    // The state is tested first because fillingIndex is no valid round until one has been laid
    // out.
    if (roundTapState == Tap::Armed && doughRounds[fillingIndex]->contains(touch)) foldRound();
}

void pelmeni::dragSpoon(Vec2 touch) {
    if (carries(spoonState, fillingSpoon, touch, kSpoonTarget)) fillRound();
}

void pelmeni::releaseSpoon() {
    if (spoonState != Tool::Held) return;
    handoneway(Hint::SpoonToRound);
    flyHome(spoonState, fillingSpoon, kSpoon);
}

// The spoon is armed only when the round has landed, 0.7 seconds later, so filling cannot arrive
// before there is a round to take it.
void pelmeni::layOutRound(int number) {
    fillingIndex = number;
    toolEndParticle(kRoundInWork);
    doughRounds[number]->run(together(moveTo(0.5, kRoundInWork), rotateBy(0.5, 360)),
                             jumpTo(0.2, kRoundInWork, {.height = 100}),
                             becomes("pelmeni_making_01_pelmeni_replace.png"), [this] {
                                 spoonState = Tool::Armed;
                                 handoneway(Hint::SpoonToRound);
                             });
}

// Three actions run on the spoon at once. It hops and pulses for the first second and then looks
// empty as the round gets its filling; at 1.2 it sets off home, and at 1.7 it looks full again and
// folding is armed.
void pelmeni::fillRound() {
    toolEndParticle({kSpoonTarget.x, kSpoonTarget.y});
    fillingSpoon->setPosition(kSpoonOverRound);
    fillingSpoon->run(scaleTo(0.5, 0.9), scaleTo(0.5, 1), becomes("Spoon_Empty_pelmeni.png"),
                      [this] { doughRounds[fillingIndex]->setImage(numbered(kFoldFrames, 1)); });
    fillingSpoon->run(jumpTo(1, kSpoonOverRound, {.height = 40, .jumps = 2}));
    fillingSpoon->run(wait(1.2), moveTo(0.5, kSpoon), becomes("Spoon_Fill_pelmeni.png"), [this] {
        roundTapState = Tap::Armed;
        // Holds the next frame to show, and frame 1 is already there.
        repeatCount = 2;
        handoneway(Hint::Fold);
    });

    // Four quarters of a second, to match the length of the hop.
    const Action swell = sequence(scaleTo(0.25, 0.2), scaleTo(0.25, 0.5), scaleTo(0.25, 0.8), scaleTo(0.25, 1));
    fillingPortions[fillingIndex]->run(show(), together(jumpTo(1, kPortion, {.height = 30}), swell), hide());
}

void pelmeni::foldRound() {
    hand->tapFeedback();
    Sprite* round = doughRounds[fillingIndex];
    round->setImage(numbered(kFoldFrames, repeatCount));
    // Compares before adding: the tap that shows frame 6 returns with the count at 7, and the tap
    // that shows frame 7 goes on.
    if (repeatCount++ < kLastFold) return;

    // Stops further taps from counting while the round slides away. The next round can be chosen
    // only after it has gone.
    roundTapState = Tap::Tapped;
    round->run(moveTo(0.5, {1500, 384}), [this] {
        if (fillingIndex == kFolded) return changeToStove();
        fillingState = Tap::Armed;
    });
}

// The scenery is swapped while the flash is fully white, so the change is not seen. Oil is called
// for 1 second after the flash has faded.
void pelmeni::changeToStove() {
    const auto clearCounter = [this] {
        setAllVisible(std::array{workPlate, mixBowl, mixBowlShadow, fillingSpoon, meat}, false);
        setAllVisible(doughRounds, false);
        // Rounds that were never folded get the finished picture too, since more are fried than
        // the child folds.
        for (Sprite* round : doughRounds) round->setImage("pelmeni_making_ready_pelmeni.png");
    };
    const auto showStove = [this] { setAllVisible(std::array{stove, pan, stoveButton}, true); };
    whiteFlash->run(fadeTo(0.4, 255), clearCounter, wait(0.2), showStove, fadeTo(0.4, 0), wait(1), [this] {
        // Folding leaves the count at 8, and dropInPan counts up from 0.
        repeatCount = 0;
        toolCome(Arrival::Oil);
    });
}

}  // namespace zembrolia

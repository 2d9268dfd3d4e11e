// Four spoonfuls of rice go from the bowl to the sheet, and the spoon spreads each over its quarter.

#include "recipes/sushi/sushi.h"

namespace zembrolia {
namespace {

// The spoon scoops as soon as its picture covers this point.
constexpr Vec2 kRiceInBowl{851, 211};
// From the spoon's position to its bowl: a touch at {400, 400} puts the hit box at {290, 270}.
constexpr Vec2 kSpoonTip{-110, -130};

/// How a spoonful is dropped and spread on one spot.
struct Spread {
    Vec2 spoonAt;
    // Added to the height of spoonAt while the spoon tilts.
    double spoonRises;
    Vec2 riceFrom;
    Vec2 riceTo;
    Vec2 sparkle;
    Numbered<Vec2, 6> strokes;
    Vec2 stars;
    // Given to the spoon once the rice has landed: 100 for the two spots on the left, 1 for those
    // on the right.
    int spoonZ;
    // The three delays count from the drop. This one has to exceed 2.1 seconds, when the last
    // stroke ends, or the way home would cut into the strokes.
    double returnDelay;
    double pulseDelay;
    double freeDelay;
};

// clang-format off
constexpr Numbered<Spread, sushi::kRiceSpots> kSpreads{{{
    {.spoonAt = {356, 445}, .spoonRises = 30, .riceFrom = {203, 340}, .riceTo = {185, 312}, .sparkle = {194, 308},
     .strokes = {{{{296, 434}, {272, 388}, {221, 366}, {213, 436}, {301, 434}, {226, 383}}}},
     .stars = {195, 311}, .spoonZ = 100, .returnDelay = 4, .pulseDelay = 4, .freeDelay = 3.4},
    {.spoonAt = {357, 275}, .spoonRises = 50, .riceFrom = {256, 173}, .riceTo = {180, 126}, .sparkle = {185, 138},
     .strokes = {{{{307, 200}, {234, 204}, {268, 270}, {347, 270}, {329, 182}, {255, 226}}}},
     .stars = {194, 137}, .spoonZ = 100, .returnDelay = 4, .pulseDelay = 3.4, .freeDelay = 4},
    {.spoonAt = {579, 440}, .spoonRises = 30, .riceFrom = {479, 336}, .riceTo = {412, 310}, .sparkle = {425, 312},
     .strokes = {{{{568, 404}, {522, 461}, {568, 438}, {556, 388}, {469, 398}, {523, 464}}}},
     .stars = {402, 307}, .spoonZ = 1, .returnDelay = 4, .pulseDelay = 3.4, .freeDelay = 4},
    {.spoonAt = {586, 269}, .spoonRises = 30, .riceFrom = {482, 169}, .riceTo = {410, 132}, .sparkle = {407, 121},
     .strokes = {{{{485, 215}, {495, 274}, {565, 270}, {558, 193}, {455, 209}, {471, 282}}}},
     .stars = {417, 139}, .spoonZ = 1, .returnDelay = 3.5, .pulseDelay = 4, .freeDelay = 4},
}}};
// clang-format on

}  // namespace

void sushi::offerRice() {
    after(2.3, [this] { toolCome(Arrival::RiceBowl); });
    after(3.5, [this] { handoneway(Hint::SpoonToRice); });
    for (Sprite* spot : riceSpots) {
        cueRiceSound("chak.mp3");
        spot->run(wait(3.7), show(), forever(fadeTo(0.5, 100), fadeTo(0.5, 255)));
    }
    riceSpoon->after(3.8, twitching([this] { audio::resume(riceSoundId); }));
    step = Step::AwaitSpoon;
}

// Starts the sound and pauses it at once, so that a later resume lets it be heard on cue. There is
// one id, so the sound before has to be stopped first, as takeSpoon does.
void sushi::cueRiceSound(const std::string& file) {
    riceSoundId = audio::play(file);
    audio::pause(riceSoundId);
}

void sushi::takeSpoon() {
    dismiss(hintHand);
    // Ends the twitching or a flight home, which would pull the spoon from the finger.
    riceSpoon->stopActions();
    // An empty spoon is being taken. A full one that was dropped keeps its rice and its sound, and
    // goes straight on.
    if (step == Step::AwaitSpoon) {
        audio::stop(riceSoundId);
        cueRiceSound("powder.mp3");
        spoonRice->setPosition(kRiceBowl);
        spoonRice->setVisible(true);
    }
    // Relies on each holding step coming right after its waiting step.
    step = following(step);
}

void sushi::dragSpoon(Vec2 touch) {
    dismiss(hintHand);
    riceSpoon->setPosition(touch);
    if (step == Step::HoldSpoon) {
        if (riceSpoon->contains(kRiceInBowl)) scoopRice();
        return;
    }
    // The mixing bowl has left, so its hit box now stands for the bowl of the spoon.
    bowlHitBox->setPosition(touch + kSpoonTip);
    for (int spot = 1; spot <= kRiceSpots; ++spot) {
        // A spot that has its rice is hidden and no longer counts. If the hit box touches two, the
        // lower number wins, since one spoonful covers one spot.
        if (riceSpots[spot]->isVisible() && riceSpots[spot]->intersects(bowlHitBox)) return spreadRiceOn(spot);
    }
}

void sushi::releaseSpoon() {
    // Read first, as the step is overwritten below. A full spoon goes back to waiting as a full
    // one, so the child need not scoop again.
    const bool isFull = step == Step::HoldFullSpoon;
    audio::stop(riceSoundId);
    audio::play("drop2.mp3");
    riceSpoon->run(moveTo(0.7, isFull ? Vec2{931, 383} : Vec2{924, 421}));
    step = isFull ? Step::AwaitFullSpoon : Step::AwaitSpoon;
}

void sushi::scoopRice() {
    riceSpoon->setPosition({928, 376});
    riceSpoon->setImage("spoon21_morvi.png");
    riceSpoon->run(tiltTo(0.3, -15), tiltTo(0.2, 0));
    spoonRice->setPosition({845, 241});
    spoonRice->setOpacity(255);
    spoonRice->after(0.2, hide());
    particleTouch({838, 262});
    // Waits instead of holding, so takeSpoon has to run again before the rice can be dropped.
    step = Step::AwaitFullSpoon;
}

// Several runs on the spoon overlap, and their opening waits set the order: drop at 0, strokes
// from 1 to 2.1 seconds, the way home at 3.5 or 4.
void sushi::spreadRiceOn(int spot) {
    const Spread& spread = kSpreads[spot];
    Sprite* rice = spreadRice[spot];
    dismiss(riceSpots[spot]);

    riceSpoon->setPosition(spread.spoonAt);
    riceSpoon->setImage("spoon2_morrvi.png");
    riceSpoon->run(together(moveTo(0.3, spread.spoonAt + Vec2{0, spread.spoonRises}), tiltTo(0.5, -15)));
    particleTouch(spread.sparkle);
    if (spot != 1) appreciate_sound();

    rice->setPosition(spread.riceFrom);
    rice->run(show(), jumpTo(spot == 1 ? 0.2 : 0.3, spread.riceTo, {.height = 50}), wait(spot == 1 ? 0 : 0.2),
              [this, z = spread.spoonZ] { riceSpoon->setZ(z); });

    const auto stroke = [&spread](int number) { return moveTo(0.2, spread.strokes[number]); };
    const Action stars = [this, at = spread.stars] { starPl(at); };
    // On the fourth spot the stars follow the last stroke, at 1.1 + 5 * 0.2 = 2.1 seconds. On the
    // others they wait until the spoon is home, at 4 + 0.5 = 4.5.
    const bool starsComeEarly = spot == 4;
    after(0.8, [this] { audio::resume(riceSoundId); });
    riceSpoon->run(wait(1), stroke(1), [rice] { rice->setImage("rise_animation_22_morvi.png"); });
    riceSpoon->run(
        wait(1.1), stroke(2), stroke(3), [rice] { rice->setImage("rise_animation_33_morvi.png"); }, stroke(4),
        stroke(5), stroke(6), [this] { audio::stop(riceSoundId); }, starsComeEarly ? stars : Action{});
    riceSpoon->run(wait(spread.returnDelay), moveTo(0.5, kRiceSpoon), starsComeEarly ? Action{} : stars);
    riceSpoon->after(spread.pulseDelay, twitching());

    // The carrots are still off the screen, so their step serves as the busy one.
    step = Step::AwaitCarrot;
    after(spread.freeDelay, [this] { step = Step::AwaitSpoon; });
    // Counts spoonfuls, so the spots may be filled in any order.
    if (++spreadCount == kRiceSpots) finishRice();
}

void sushi::finishRice() {
    mark(riceSpoon);
    step = Step::SpreadingLastRice;
    // Has to come after the longest freeDelay, 4 seconds, whose timer still sets AwaitSpoon after
    // the last spoonful.
    after(4.2, [this] { step = Step::AwaitCarrot; });
    // The spoon is home by 4.5 seconds at the latest, so the bowl does not leave before it.
    after(4.5, [this] { toolOUT(Departure::RiceBowl); });
    after(5.6, [this] { toolCome(Arrival::Carrot); });
    after(6.6, [this] { handoneway(Hint::CarrotToRice); });
}

}  // namespace zembrolia

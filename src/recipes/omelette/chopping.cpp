// Four taps of the knife slice a vegetable, and one sweep chops the slices fine.

#include "recipes/omelette/omelette.h"

namespace zembrolia {
namespace {

// One place to cut: the knife strokes up and down at x, between the heights low and high.
struct Cut {
    double x, low, high;

    constexpr Vec2 bottom() const { return {x, low}; }
    constexpr Vec2 top() const { return {x, high}; }
};

struct KnifeWork {
    const char* frames;
    int wholeFrame;  ///< The frame after a cut is this plus the cut's number.
    Numbered<Cut, Tamagoyaki_Recipe::kCuts> cuts;
    Vec2 sweepStart;
    std::array<Vec2, 6> sweep;
};

// The entries stand in the order of the vegetable numbers, since vegToCut picks one. Within an
// entry the cuts run from right to left, for the carrot from x = 680 to 537.
constexpr Numbered<KnifeWork, Tamagoyaki_Recipe::kVegetables> kKnifeWork{{{
    {.frames = "Carrot_{}_t_vosk.png",
     .wholeFrame = 0,
     .cuts = {{{{680, 262, 350}, {626, 262, 339}, {585, 270, 345}, {537, 261, 352}}}},
     .sweepStart = {648, 322},
     .sweep = {{{598, 224}, {566, 324}, {525, 232}, {500, 350}, {455, 273}, {431, 334}}}},
    {.frames = "G_Onion_A_{}_t_vosk.png",
     .wholeFrame = 1,
     .cuts = {{{{700, 250, 330}, {661, 225, 285}, {624, 216, 320}, {579, 223, 330}}}},
     .sweepStart = {657, 333},
     .sweep = {{{623, 231}, {588, 314}, {549, 247}, {512, 318}, {475, 230}, {444, 316}}}},
    {.frames = "Onion_A_{}_t_vosk.png",
     .wholeFrame = 1,
     .cuts = {{{{616, 248, 336}, {584, 232, 319}, {539, 232, 303}, {468, 235, 343}}}},
     .sweepStart = {658, 343},
     .sweep = {{{624, 249}, {578, 357}, {547, 249}, {525, 382}, {493, 226}, {457, 364}}}},
}}};

}  // namespace

void Tamagoyaki_Recipe::touchVegKnife(Vec2 touch) {
    // The knife can be picked up only while vegToCut is behind vegToLay; chopFine moves vegToCut
    // on when a vegetable is done.
    const bool isOnBoard = vegToCut < vegToLay;
    if (vegKnifeState == VegKnife::Ready && isOnBoard && pickUp(vegKnife, touch)) vegKnifeState = VegKnife::Held;
    if (vegKnifeState == VegKnife::AwaitCut && vegKnife->contains(touch)) cutVegetable();
    if (vegKnifeState == VegKnife::AwaitSweep && pickUp(vegKnife, touch)) vegKnifeState = VegKnife::HeldToSweep;
}

void Tamagoyaki_Recipe::dragVegKnife(Vec2 touch) {
    carry({vegKnife}, touch);
    if (!vegKnife->intersects(choppingRing)) return;
    // Both calls set a state other than the two held ones, so later moves of the same drag do not
    // start them again.
    vegKnifeState == VegKnife::Held ? layVegKnife() : chopFine();
}

void Tamagoyaki_Recipe::releaseVegKnife() {
    // The knife falls back to the state from which it was picked up: Ready before the cuts,
    // AwaitSweep after them.
    vegKnifeState = vegKnifeState == VegKnife::Held ? VegKnife::Ready : VegKnife::AwaitSweep;
    vegKnife->run(flyHome());
    missTarget(Hint::Knife);
}

void Tamagoyaki_Recipe::layVegKnife() {
    constexpr Numbered<Arrow, kVegetables> kArrows{Arrow::CarrotKnife, Arrow::WhiteOnionKnife, Arrow::OnionKnife};
    vegKnifeState = VegKnife::Laid;
    after(0.2, [this] { vegKnifeState = VegKnife::AwaitCut; });
    vegKnife->setPosition(kKnifeWork[vegToCut].cuts[1].top());
    applaud(vegKnife->position());
    ArrowCome(kArrows[vegToCut], 0.2);
}

void Tamagoyaki_Recipe::cutVegetable() {
    Vegetable& vegetable = vegetables[vegToCut];
    const int number = ++vegetable.cuts;
    vegKnifeState = VegKnife::Cutting;
    cutSound.start("cutfood_1.mp3");
    if (vegToCut != kCarrot) praiseTimer.once(2.1);
    if (number > kCuts) return;  // One tap too many is only heard.

    ArrowHide();
    // This also happens after the fourth cut, when no cut is left. Until finishCuts sets
    // AwaitSweep, a tap then comes in as number 5, leaves the state at Cutting and stops at the
    // return above.
    after(1, [this] { vegKnifeState = VegKnife::AwaitCut; });
    const auto& cuts = kKnifeWork[vegToCut].cuts;
    const Action down = moveTo(0.2, cuts[number].bottom());
    const Action up = moveTo(0.2, cuts[number].top());
    // The first cut leaves out the last lift and takes 3 x 0.2 = 0.6 seconds, the others take 0.8.
    // Only after the strokes does partPiece change the picture.
    const Action chop = sequence(down, up, down, number == 1 ? Action() : up, [this, number] { partPiece(number); });
    if (number < kCuts) return vegKnife->run(chop, moveTo(0.5, cuts[number + 1].top()));

    vegKnife->run(chop, [this] { finishCuts(); });
    // The reference holds on to this vegetable, whatever vegToCut may be by the time its pieces
    // are hidden.
    after(2.2, [this, &vegetable] {
        setAllVisible(vegetable.cutPieces, false);
        cutSound.stop();
    });
}

void Tamagoyaki_Recipe::partPiece(int cut) {
    const KnifeWork& work = kKnifeWork[vegToCut];
    Sprite* piece = vegetables[vegToCut].cutPieces[cut];
    cutSound.stop();
    if (vegToCut == kCarrot || cut == kCuts) audio::play("wonderful.mp3");
    // Cut 2 of the carrot shows frame 2. The onions are already drawn with frame 1 when whole, so
    // their cut 2 shows frame 3.
    vegetables[vegToCut].whole->setImage(numbered(work.frames, work.wholeFrame + cut));
    const bool fallsOver = vegToCut == kWhiteOnion && cut > 1;
    // The wobble is given the piece's own scale, which is 0.7 for the carrot and 1 for the onions.
    piece->run(show(), wobble(0.2, piece->scale().x), fallsOver ? rotateTo(0.1, 60) : Action());
}

/// The knife pushes the stump off the board and goes back to its place.
void Tamagoyaki_Recipe::finishCuts() {
    const Vegetable& vegetable = vegetables[vegToCut];
    vegetable.whole->after(0.2, moveBy(0.5, {-700, 0}));
    vegKnife->run(becomes("knife_frame_2_t_vosk.png"), wait(0.7), becomes("knife_frame_1_t_vosk.png"), flyHome(),
                  [this, &vegetable] {
                      // The slices appear and the sweep is opened only when the knife is home, so
                      // it is picked up from its resting place.
                      vegetable.slices->setVisible(true);
                      vegKnifeState = VegKnife::AwaitSweep;
                      HandOneWay(Hint::Knife, 0);
                  });
}

void Tamagoyaki_Recipe::chopFine() {
    const KnifeWork& work = kKnifeWork[vegToCut];
    vegKnifeState = VegKnife::Sweeping;
    std::vector<Action> strokes;
    for (const Vec2 point : work.sweep) strokes.push_back(sequence(moveTo(0.3, point), sound("cutfood_1.mp3")));
    vegKnife->setPosition(work.sweepStart);
    vegKnife->run(sequence(strokes), flyHome());

    // Six strokes of 0.3 seconds make 1.8, so the chopped heap replaces the slices as the last
    // stroke ends. A change to the number of points or to their time needs the same change here.
    after(1.8, [this] {
        GenralParticleLarge({536, 369});
        vegetables[vegToCut].chopped->setVisible(true);
        vegetables[vegToCut].slices->setVisible(false);
        ++vegToCut;
        vegKnifeState = VegKnife::Ready;
    });
    // Here vegToCut is still the vegetable being swept, because the block above raises it only 1.8
    // seconds later.
    praiseTimer.once(vegToCut == kCarrot ? 2.3 : 1.8);
    finishStage(2.5);
}

}  // namespace zembrolia

// The knife slices the onion and, later, cuts the dough in three. A hand splits the garlic.

#include "recipes/dumplings/dumplings.h"

namespace zembrolia {
namespace {

// Cuts the onion and the dough with one knife sprite, and splits the garlic into cloves. Onion and
// dough each have a state of their own: the first cut starts when the knife is carried to the
// food, the later ones on a tap. A cut is a chop(), whose strokes run for 0.6 s, followed by a
// knifeFalls() timed to start as they end, in which the picture changes and a piece comes free.
// The onion slices and the cloves share repeatCount, so both set it back to zero when done.
constexpr const char* kKnifeAtRest = "side_knife_pelmeni_replace.png";
constexpr const char* kKnifeRaised = "knife_frame_1_pelmeni.png";
constexpr const char* kKnifeCutting = "knife_frame_2_pelmeni.png";

// Entry n is where the knife stands for slice n, counted from 1. The trimming cut before them has
// a place of its own.
constexpr Numbered<Vec2, 3> kOnionCuts{{{{517, 325}, {568, 314}, {614, 316}}}};
// One more entry than there are cuts, since the last tap frees both slice 3 and the stub, which
// goes to place 4.
constexpr Numbered<Vec2, 4> kSlicesOnPlate{{{{144, 73}, {189, 112}, {172, 156}, {73, 168}}}};
constexpr Numbered<Vec2, pelmeni::kCloves> kClovesOnPlate{
    {{{142, 179}, {139, 112}, {52, 94}, {49, 157}, {224, 134}, {144, 58}}}};
constexpr Vec2 kSecondDoughCut{668, 299};
constexpr Vec2 kThirdDoughCut{813, 295};

Action tossTo(Vec2 place) {
    return together(backOut(jumpTo(0.5, place, {.height = 200})), rotateTo(0.5, 720));
}

}  // namespace

void pelmeni::touchChopping(Vec2 touch) {
    if (hand->picksUp(knifeState, knife, touch) || hand->picksUp(doughKnifeState, knife, touch))
        knife->setImage(kKnifeRaised);
    if (knifeState == Tool::AwaitTap && knife->contains(touch)) sliceOnion();
    if (doughKnifeState == Tool::AwaitTap && knife->contains(touch)) cutOtherPieces();
    if (taps(garlicHandState, garlicHand, touch)) crushGarlic();
    for (int i = 1; i <= kCloves; ++i) {
        if (cloveState == Tap::Armed && !isTaken(garlicCloves[i]) && garlicCloves[i]->contains(touch)) takeClove(i);
    }
}

void pelmeni::dragKnife(Vec2 touch) {
    if (carries(knifeState, knife, touch, {492, 360, 2, 2})) trimOnion();
    if (carries(doughKnifeState, knife, touch, {495, 365, 2, 2})) cutFirstPiece();
}

void pelmeni::releaseKnife() {
    // The knife serves two states, so both are looked at, and only a Held one sends it home. A
    // knife already at work is left alone.
    for (Tool* state : {&knifeState, &doughKnifeState}) {
        if (*state != Tool::Held) continue;
        handoneway(Hint::KnifeToFood);
        flyHome(*state, knife, kKnife, becomes(kKnifeAtRest));
    }
}

/// Three quick strokes, which take 0.6 s.
void pelmeni::chop(Vec2 at, double depth) {
    loopSound.start("cutfood_1.mp3");
    knife->setPosition(at);
    knife->run(backOut(scaleTo(0.2, 1.1)), backIn(scaleTo(0.2, 1)));
    // Runs beside the scaling above. Each stroke comes back to its start, so the knife stands
    // there again when the 0.6 s are over.
    knife->run(repeat(3, moveTo(0.1, at - Vec2{0, depth}), moveTo(0.1, at)));
}

/// For the knife to run: the stroke that goes right through.
Action pelmeni::knifeFalls(const Action& cut, const Action& whenRaised) {
    // Here the looping sound begun by chop() ends, so a chop() without a knifeFalls() after it
    // would leave it playing. whenRaised comes last and takes the knife to its next place or home.
    return sequence(
        becomes(kKnifeCutting), cut, [this] { loopSound.stop(); }, wait(0.1), becomes(kKnifeRaised), whenRaised);
}

Action pelmeni::layKnifeDown(Departure departure) {
    return sequence(moveTo(0.5, kKnife), becomes(kKnifeAtRest), [=, this] { toolGo(departure); });
}

/// The first cut needs no tap, and its piece is thrown away.
void pelmeni::trimOnion() {
    const auto cut = [this] {
        onion->setImage("onion_cut_02_pelmeni.png");
        onionPieces[5]->run(show(), moveTo(0.5, {-200, 384}));
    };
    chop({481, 316});
    knife->run(wait(0.6), knifeFalls(cut, place(kOnionCuts[1])), [this] {
        // Counting starts at 1 to match the lists: the knife already stands at kOnionCuts[1], and
        // the first tap frees slice 1.
        repeatCount = 1;
        knifeState = Tool::AwaitTap;
    });
}

void pelmeni::sliceOnion() {
    // A copy, so that the queued cut keeps its number however repeatCount changes. For slice 1 the
    // onion becomes onion_cut_03, the piece flies to {144, 73} and the knife moves on to {568,
    // 314}.
    const int slice = repeatCount;
    const auto cut = [=, this] {
        onion->setImage(numbered("onion_cut_0{}_pelmeni.png", slice + 2));
        onionPieces[slice]->run(show(), tossTo(kSlicesOnPlate[slice]));
    };
    // A tap during the strokes is ignored, because sliceOnion needs AwaitTap, which comes back
    // only when the knife is in its next place.
    knifeState = Tool::Working;
    chop(kOnionCuts[slice]);
    if (slice < kOnionCuts.size()) {
        knife->run(wait(0.6), knifeFalls(cut, place(kOnionCuts[slice + 1])), [this] {
            ++repeatCount;
            knifeState = Tool::AwaitTap;
        });
        return;
    }

    const auto cutStub = [this] {
        onion->setVisible(false);
        onionPieces[4]->run(show(), tossTo(kSlicesOnPlate[4]));
    };
    repeatCount = 0;
    knife->after(0.6, knifeFalls(cut, moveTo(0.3, {662, 301})));
    // Slice 3 falls at 0.6 s, and its knife has moved on by 0.6 + 0.1 + 0.3 = 1 s. The stub then
    // needs no tap and no strokes, just this second fall at 1.5 s.
    knife->after(1.5, knifeFalls(cutStub, layKnifeDown(Departure::OnionKnife)));
}

void pelmeni::crushGarlic() {
    garlicHand->run(rotateTo(0.2, 30), wait(0.2), rotateTo(0.2, 0), wait(0.3), moveTo(0.5, {1500, 581}));
    choppingBoard->after(0.6, wobble(0.08));
    // The garlic gives way to the cloves at 0.5 s, while the hand is still swinging back. The
    // cloves are armed in the same callback that shows them, so none can be taken earlier.
    garlic->run(wait(0.5), hide(), [this] {
        toolEndParticle(garlic->position());
        setAllVisible(garlicCloves, true);
        setAllVisible(cloveShadows, true);
        cloveState = Tap::Armed;
        handoneway(Hint::Clove);
    });
}

void pelmeni::takeClove(int number) {
    hand->tapFeedback();
    garlicCloves[number]->setRotation(0.01);
    garlicCloves[number]->run(tossTo(kClovesOnPlate[number]));
    cloveShadows[number]->setVisible(false);
    toolEndParticle(cloveShadows[number]->position());
    // Earlier cloves stop here. The last one clears the count, disarms the rest and sends the
    // board off before the mixer comes.
    if (++repeatCount < kCloves) return;

    repeatCount = 0;
    cloveState = Tap::Tapped;
    choppingBoard->run(moveTo(0.5, {1500, 337}), [this] { toolCome(Arrival::Mixer); });
}

void pelmeni::cutFirstPiece() {
    chop({484, 318}, 22);
    // The knife is put at the second cut first and armed after that, so a tap finds it where
    // cutOtherPieces will chop.
    knife->run(wait(0.6), knifeFalls(freePiece(1, {55, 323}), place(kSecondDoughCut)),
               [this] { doughKnifeState = Tool::AwaitTap; });
}

void pelmeni::cutOtherPieces() {
    doughKnifeState = Tool::Working;
    chop(kSecondDoughCut);
    knife->after(0.6, knifeFalls(freePiece(2, {178, 323}), place(kThirdDoughCut)));
    // One tap makes both remaining cuts: the knife is at the third place by 0.7 s and falls there
    // at 1.5 s, without strokes.
    knife->after(1.5, knifeFalls(freePiece(3, {270, 329}), layKnifeDown(Departure::DoughKnife)));
}

Action pelmeni::freePiece(int number, Vec2 onPlate) {
    return [=, this] {
        toolEndParticle(doughPieces[number]->position());
        doughPieces[number]->run(show(), moveTo(0.5, onPlate));
        // Pieces 1 and 2 leave the mass as flour_cut_02 and flour_cut_03. With the last piece
        // nothing is left, so the mass is hidden.
        if (number < doughPieces.size()) {
            doughMass->setImage(numbered("flour_cut_0{}_pelmeni.png", number + 1));
        } else {
            doughMass->setVisible(false);
        }
    };
}

}  // namespace zembrolia

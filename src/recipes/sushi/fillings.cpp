// Two pieces each of carrot, cucumber and fish are laid on the rice.

#include "recipes/sushi/sushi.h"

namespace zembrolia {
namespace {

/// A piece hops on its guide and shuffles into place.
struct Landing {
    Vec2 hop;
    // Time for one of the four moves, so 0.2 makes the whole shuffle last 0.8 seconds.
    double secondsPerShuffle;
    // Points to move to, not offsets. The piece stays at the last one.
    std::array<Vec2, 4> shuffles;
    Vec2 sparkle;
};

// The row follows from the order of the steps. Carrot has offset 0, so its pieces take rows 1 and
// 2; cucumber and fish get rows 3 to 6 only while their waiting steps lie 2 and 4 after
// AwaitCarrot.
const Landing& landingOf(const sushi::Filling& filling, int piece) {
    // Carrot, cucumber and fish, two pieces each.
    static constexpr Numbered<Landing, 6> kLandings{{{
        {{200, 103}, 0.1, {{{210, 103}, {200, 103}, {210, 103}, {200, 103}}}, {205, 103}},
        {{420, 101}, 0.1, {{{415, 101}, {425, 86}, {415, 101}, {425, 101}}}, {420, 101}},
        {{206, 167}, 0.1, {{{201, 167}, {211, 167}, {201, 167}, {206, 167}}}, {205, 167}},
        {{420, 167}, 0.2, {{{415, 167}, {425, 167}, {415, 167}, {420, 167}}}, {420, 163}},
        {{206, 229}, 0.1, {{{201, 229}, {211, 229}, {201, 229}, {206, 229}}}, {205, 229}},
        {{420, 228}, 0.2, {{{415, 228}, {425, 228}, {420, 228}, {425, 228}}}, {420, 228}},
    }}};
    return kLandings[int(filling.waiting) - int(sushi::Step::AwaitCarrot) + piece];
}

}  // namespace

void sushi::touchPieces(Filling& filling, Vec2 touch) {
    for (int i = 1; i <= kPiecesPerFilling; ++i) {
        if (!filling.isLaid(i) && filling.pieces[i]->contains(touch)) return takePiece(filling, i);
    }
}

void sushi::takePiece(Filling& filling, int number) {
    if (step == Step::AwaitCarrot) dismiss(hintHand);
    filling.held = number;
    // Not where it is now: it may have been caught in flight.
    heldToolHome = kPiecesOnDish[number];
    audio::play("touch_obj.mp3");
    for (int i = 1; i <= kPiecesPerFilling; ++i) {
        // The guides of both pieces blink if neither is laid, not just that of the piece in the
        // hand.
        if (!filling.isLaid(i)) filling.guideOf(i)->run(show(), forever(fadeTo(0.5, 100), fadeTo(0.5, 130)));
    }
    step = filling.holding;
}

void sushi::dragPiece(Filling& filling, Vec2 touch) {
    filling.pieces[filling.held]->setPosition(touch);
    filling.pieces[filling.held]->setZ(100);
    for (int i = 1; i <= kPiecesPerFilling; ++i) {
        if (!filling.isLaid(i) && filling.pieces[i]->intersects(filling.guideOf(i))) layPiece(filling, i);
    }
    // layPiece marks a piece at once, so the second one already counts in the same drag that laid
    // it.
    if (std::ranges::all_of(filling.pieces, isMarked)) finishFilling(filling);
}

void sushi::releasePiece(const Filling& filling) {
    Sprite* piece = filling.pieces[filling.held];
    audio::play("drop2.mp3");
    // The spin below is a full relative turn, so it ends at the angle set here.
    piece->setRotation(kPieceAngles[filling.held]);
    piece->run(together(rotateBy(0.2, 360), jumpTo(0.3, heldToolHome, {.height = 300})));
    step = filling.waiting;
}

void sushi::layPiece(const Filling& filling, int number) {
    const Landing& landing = landingOf(filling, number);
    Sprite* piece = filling.pieces[number];
    audio::play("jump_once.mp3");
    mark(piece);
    dismiss(filling.guideOf(number));

    std::vector<Action> shuffles;
    for (const Vec2 point : landing.shuffles) shuffles.push_back(moveTo(landing.secondsPerShuffle, point));
    // A slide or a flight home still running would pull the piece off its guide again.
    piece->stopActions();
    piece->setPosition(filling.guideOf(number)->position());
    piece->run(
        jumpTo(0.2, landing.hop, {.height = 20, .jumps = 2}), [piece] { piece->setRotation(0); }, sequence(shuffles),
        [this, at = landing.sparkle] { particleTouch(at); });

    step = filling.landing;
    // The longest landing takes 0.2 + 4 * 0.2 = 1 second, so the step reopens as it ends. The
    // filling is captured by reference and has to outlive the timer.
    after(1, [this, &filling] { step = filling.waiting; });
}

void sushi::finishFilling(const Filling& filling) {
    // Later than the 1 second after which layPiece sets the waiting step. Fired earlier, this step
    // would be overwritten by that one.
    after(1.1, [this, &filling] {
        step = following(filling.holding);
        toolOUT(Departure::PieceDish);
    });
    // Fillings are told apart by address, so a copy passed in would match none of them and the
    // recipe would stop here.
    if (&filling == &carrot) after(3.2, [this] { toolCome(Arrival::Cucumber); });
    if (&filling == &cucumber) after(2.5, [this] { toolCome(Arrival::Fish); });
    if (&filling == &fish) offerRoll();
}

}  // namespace zembrolia

/*
 * Plays a dish through touch alone by repeating one loop: wait until some move is due, make the
 * first such move, run a frame, look again. Dishes sign their methods in by name; the constructor
 * fetches one, binds it to the running dish and adds the plate moves that go alike everywhere.
 * Nothing is remembered about which moves were made, apart from the last name for failure
 * messages. The playthrough and the hint check at the end are built on this loop, so the dish must
 * already be running when a cook is made.
 */
#include "cooks/cook.h"

#include "app/screens/level_complete_screen.h"
#include "cooks/gallery.h"
#include "cooks/shown_order.h"

namespace zembrolia {
namespace {

/// No dish keeps a child waiting this long, in seconds, or needs this many moves.
constexpr double kPatience = 40;
constexpr int kMostMoves = 600;
/// Longer than any dish takes to serve a plate or turn a page.
constexpr double kPanelSettles = 1.5;
constexpr int kFreePlate = 7;

const Node& runningDish() {
    return *director().runningScene()->children().front();
}

}  // namespace

PlateStage plateStageOf(const PlateChoice& plates) {
    return {plates.plateThumbs, plates.pageDownButton, plates.pageUpButton, plates.doneButton,
            [&plates] { return plates.plateGate == PlateChoice::Gate::Open; }};
}

// Wraps round the end: with 5 pieces and taste 8 the order is 3, 4, 0, 1, 2. Gives null when
// nothing fits or there are no pieces, so callers that use the result at once need a move that is
// due only while something fits.
const Sprite* pick(std::span<Sprite* const> pieces, int taste, const std::function<bool(const Node*)>& fits) {
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const Sprite* piece = pieces[(taste + i) % pieces.size()];
        if (fits(piece)) return piece;
    }
    return nullptr;
}

// The map is made on the first call, because dishes sign in while static objects are being set up,
// in no fixed order between files.
std::map<std::string, Cook::MethodOf>& Cook::book() {
    static std::map<std::string, MethodOf> methods;
    return methods;
}

// The finger is declared before the method, so it exists when the method's moves take a reference
// to it. Those references are also why a cook cannot be copied. A name that no dish has signed in
// under throws here.
Cook::Cook(Game& game, const std::string& name, int taste)
    : finger(game, runningDish()), game_(game), method_(book().at(name)(finger, runningDish(), taste)) {
    addPlateMoves(taste);
}

void Cook::addPlateMoves(int taste) {
    // Refers into this cook's own method, so the moves below see the plate stage as it is when
    // they run.
    const PlateStage& stage = method_.plates;
    const auto wanted = [&stage, taste] { return stage.thumbs.isLocked(taste + 1) ? kFreePlate : taste + 1; };
    // The right plate number alone does not end the choice: without a visible done button the
    // plate is tapped again.
    const auto mustChoose = [=, this, &stage] {
        return isChoosingPlate() && (whichDish != wanted() || !isSeen(stage.doneButton));
    };
    const auto tapAndWatch = [this](const Node* node) {
        finger.tap(node);
        finger.wait(kPanelSettles);
    };
    const auto pageButton = [&stage] {
        return isSeen(stage.pageDownButton) ? stage.pageDownButton : stage.pageUpButton;
    };
    const Sprite* cancel = game_.find("Cancel.png");

    // The order matters, since the first due move wins. The video offer goes first, the page turns
    // only when the wanted plate is not in view, and done, which checks nothing but its button,
    // waits until the choice is settled.
    const std::vector<Move> moves{
        {"decline the video", [=] { return isAtRest(cancel->parent()) && isSeen(cancel); },
         [=] { tapAndWatch(cancel); }},
        {"choose a plate", [=, &stage] { return mustChoose() && isSeen(stage.thumbs[wanted()]); },
         [=, &stage] { tapAndWatch(stage.thumbs[wanted()]); }},
        {"turn the page", [=] { return mustChoose() && isSeen(pageButton()); }, [=] { tapAndWatch(pageButton()); }},
        {"done", [&stage] { return isAtRest(stage.doneButton); }, [=, &stage] { tapAndWatch(stage.doneButton); }},
    };
    // Added after the dish's own moves, which therefore take precedence.
    method_.moves.insert(method_.moves.end(), moves.begin(), moves.end());
}

bool Cook::isChoosingPlate() const {
    const PlateStage& stage = method_.plates;
    return stage.takesTaps() && std::ranges::any_of(stage.thumbs, isAtRest);
}

bool Cook::isNextUp() const {
    return method_.corners.nextButton->position() == CornerButtons::kNextPlace;
}

const Move* Cook::dueMove() const {
    const auto move = std::ranges::find_if(method_.moves, [](const Move& each) { return each.isDue(); });
    return move == method_.moves.end() ? nullptr : &*move;
}

// Also returns true without touching anything when Next is up and no move is due.
bool Cook::makeMove() {
    if (!game_.waitUntil([this] { return dueMove() || isNextUp(); }, kPatience)) return false;
    if (const Move* move = dueMove()) {
        lastMove_ = move->name;
        if (onMove) onMove(*move);
        move->gesture();
        // Lets the dish take in the gesture before anyone asks again what is due.
        game_.frame();
    }
    return true;
}

// Fails in two ways: nothing falls due within the patience, or 600 moves go by without reaching
// the goal, as when one move stays due forever.
testing::AssertionResult Cook::cookUntil(const std::function<bool()>& isReached) {
    for (int moves = 0; moves < kMostMoves; ++moves) {
        if (!game_.waitUntil([&] { return isReached() || dueMove(); }, kPatience)) {
            return testing::AssertionFailure() << "stuck after \"" << lastMove_ << '"';
        }
        // Asked before moving, so that a due move is still unmade when the goal is reached.
        if (isReached()) return testing::AssertionSuccess();
        makeMove();
    }
    return testing::AssertionFailure() << "getting nowhere with \"" << lastMove_ << '"';
}

testing::AssertionResult Cook::cookUntilDue(const std::string& move) {
    return cookUntil([&] { return dueMove() && dueMove()->name == move; });
}

testing::AssertionResult Cook::finish() {
    if (auto cooked = cookUntil([this] { return isNextUp(); }); !cooked) return cooked;
    game_.pass(2);
    for (const Effect& effect : engine().soundscape.effects) {
        if (effect.loops) return testing::AssertionFailure() << "the loop " << effect.file << " was never stopped";
    }

    // This move has only a name, so a listener must not call its gesture.
    if (onMove) onMove({.name = "next"});
    finger.tap(method_.corners.nextButton);
    if (!game_.running<LoadingScreen_Complete_New>()) return testing::AssertionFailure() << "Next led nowhere";
    return testing::AssertionSuccess();
}

void expectHintsToWork(Cook& cook, const std::vector<HintCase>& cases) {
    for (const HintCase& hint : cases) {
        SCOPED_TRACE(hint.move);
        ASSERT_TRUE(cook.cookUntilDue(hint.move));
        // Shows that the change comes from following the hand and was not there before.
        ASSERT_FALSE(hint.hasWorked());
        cook.finger.followHint(hint.hand);
        EXPECT_TRUE(hint.hasWorked());
    }
}

void cookWithEveryTaste(const std::string& name) {
    for (int taste = 0; taste < kPlateCount; ++taste) {
        SCOPED_TRACE("taste " + std::to_string(taste));
        Game game;
        game.launchInto(name);
        Cook cook(game, name, taste);

        // Of the other tastes the gallery shows only the served dish.
        Gallery gallery(game, taste == 0 ? name : name + "/plates/" + std::to_string(taste));
        std::string current;
        cook.onMove = [&](const Move& move) {
            current = move.name;
            // Called before the gesture, so the step for done is taken while the plate is still on
            // show.
            if (taste == 0 || move.name == "done") gallery.step(move.name);
        };
        ShownOrder shown(name);
        if (taste == 0) {
            cook.finger.beforeRelease = [&] { gallery.step(current + ", held"); };
            game.afterFrame = [&] {
                gallery.meanwhile();
                shown.note();
            };
        }

        ASSERT_TRUE(cook.finish());
        EXPECT_EQ(whichDish, taste + 1);
        if (taste == 0) {
            EXPECT_TRUE(shown.check());
        }
    }
}

}  // namespace zembrolia

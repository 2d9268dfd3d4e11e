/*
 * Cooks a dish while random touches and device events interfere, and checks that it can still be
 * completed. Each turn lets the cook make one move, perhaps cut short, and then plays pranks until
 * a draw ends them. The class draws all its chances from one seeded generator, so adding or
 * reordering a draw changes what a seed does from there on.
 */
#include <cstdlib>
#include <sstream>

#include "app/bridges/quenvo.h"
#include "app/screens/exit_dialog.h"
#include "app/screens/level_complete_screen.h"
#include "app/screens/quick_pick.h"
#include "cooks/cook.h"

namespace zembrolia {
namespace {

// Nodes that are not sprites are searched too, since sprites may hang below them; a hidden node
// cuts off its whole branch.
void collectSeen(const Node& node, std::vector<const Node*>& seen) {
    for (const auto& child : node.children()) {
        if (dynamic_cast<const Sprite*>(child.get()) && isSeen(child.get())) seen.push_back(child.get());
        if (child->isVisible()) collectSeen(*child, seen);
    }
}

/// Taps, drags and lets go at random, above all on what the cook has just touched, while the device
/// adds troubles of its own: a banner, long frames, trips to the background, news of videos.
class Toddler {
public:
    Toddler(Game& game, Cook& cook, std::uint32_t seed) : game_(game), cook_(cook), random_(seed) {}

    /// Takes turns with the cook until Next is up, or until it has had enough.
    void play() {
        const double mischief = between(0.2, 0.9);
        for (int turn = 0; turn < 400 && !hasLeft() && !cook_.isNextUp(); ++turn) {
            // With a mischief of 0.6 the finger slips in 30% of the moves, and each prank is
            // followed by another with odds of 60%.
            if (!interruptCook(chance(mischief / 2))) return;
            while (!hasLeft() && chance(mischief)) {
                prank();
                closeDialog();
                // Quick fingers find the races.
                game_.pass(chance(0.6) ? between(0, 0.4) : between(0, 3));
            }
        }
    }

    bool hasLeft() const { return game_.running<LoadingScreen_Complete_New>() != nullptr; }

private:
    double between(double low, double high) { return std::uniform_real_distribution(low, high)(random_); }
    bool chance(double odds) { return between(0, 1) < odds; }

    /// The cook's next move, with the finger perhaps slipping off in the middle of it.
    bool interruptCook(bool slips) {
        int framesLeft = 0;
        cook_.onMove = [&](const Move&) { framesLeft = slips ? int(between(1, 50)) : 0; };
        game_.afterFrame = [&] {
            // A slip cancels the touch 1 to 49 frames after the move is announced. Without one the
            // count goes from 0 to -1 and does not meet 0 again.
            if (--framesLeft == 0) engine().input.cancel();
        };
        const bool moved = cook_.makeMove();
        // Both hooks refer to framesLeft, which ends with this call, so they must be cleared
        // before it returns.
        game_.afterFrame = nullptr;
        cook_.onMove = nullptr;
        closeDialog();
        return moved;
    }

    Vec2 somewhere() {
        if (chance(0.25)) return {between(0, kDesignSize.width), between(0, kDesignSize.height)};
        // Reached in 75% of the calls, so an earlier touch gets 22.5% and a seen sprite 52.5%.
        if (chance(0.3)) return chance(0.5) ? game_.lastPress() : game_.finger();
        std::vector<const Node*> seen;
        collectSeen(*director().runningScene(), seen);
        // What moves catches the eye.
        if (chance(0.5) && std::ranges::any_of(seen, &Node::isRunningActions)) {
            // any_of has found a moving node, so the list cannot become empty here, which the
            // modulo below relies on.
            std::erase_if(seen, std::not_fn(&Node::isRunningActions));
        }
        return Game::centreOf(seen[random_() % seen.size()]) + Vec2{between(-20, 20), between(-20, 20)};
    }

    void prank() {
        const double draw = between(0, 1);
        // One draw meets rising bounds, so the odds of a prank are its bound less the one before:
        // 40% for a tap, 45% for a scribble, 2% for a trip to the background.
        if (draw < 0.4) return game_.tap(somewhere());
        if (draw < 0.85) return scribble();
        if (draw < 0.88) return game_.tap(cook_.method().corners.levelButton);
        if (draw < 0.91) return game_.tap(cook_.method().corners.playButton);
        if (draw < 0.94) return game_.frame(between(0.1, 3));
        if (draw < 0.96) return goToBackground();
        if (draw < 0.97) return void(game_.host.answers["bannerHeight"] = std::to_string(int(between(30, 120))));
        if (draw < 0.98) return Quenvo::userEarnedReward();
        return chance(0.5) ? Quenvo::rewardAdLoaded() : Quenvo::rewardAdFailedToLoad();
    }

    void scribble() {
        game_.press(somewhere());
        while (director().sceneCount() == 1 && !hasLeft()) {
            const Vec2 next = somewhere();
            chance(0.3) ? game_.move(next) : game_.slideTo(next);
            if (chance(0.2)) game_.pass(between(0, 2));
            if (chance(0.5)) break;
        }
        game_.release();
    }

    void goToBackground() {
        game_.application->enterBackground();
        game_.pass(1);
        game_.application->enterForeground();
    }

    void closeDialog() {
        if (game_.running<Exit_PopUp_Ad_View_New>()) game_.tap(game_.find("Exit_No_New_dunsa.png"));
        if (game_.running<PlayArea_NewScreen>()) game_.tap(game_.find("PlayArea_close_button_New_dunsa.png"));
    }

    Game& game_;
    Cook& cook_;
    std::mt19937 random_;
};

}  // namespace

void cookWithToddler(const std::string& name) {
    std::uint32_t first = 1;
    std::uint32_t last = 12;
    // "3 5" runs the seeds 3, 4 and 5; a lone "3" runs 3 to 12.
    if (const char* seeds = std::getenv("ZEMBROLIA_SEEDS")) std::istringstream(seeds) >> first >> last;

    for (std::uint32_t seed = first; seed <= last; ++seed) {
        SCOPED_TRACE(name + ", seed " + std::to_string(seed));
        Game game({.seed = seed});
        LockManage = seed % 2 == 0;
        game.launchInto(name);
        // Halving pairs the seeds: 2 and 3 use the same plate, with LockManage true for the one
        // and false for the other.
        Cook cook(game, name, seed / 2 % kPlateCount);
        Toddler toddler(game, cook, seed);
        toddler.play();
        // A level completed during the pranks must have silenced its loops; otherwise the cook
        // must still be able to finish.
        if (toddler.hasLeft()) {
            EXPECT_EQ(game.soundingLoops(), std::vector<std::string>{});
        } else {
            EXPECT_TRUE(cook.finish());
        }
    }
}

}  // namespace zembrolia

#pragma once

#include "cooks/finger.h"
#include "recipes/common/corner_buttons.h"
#include "recipes/common/plate_choice.h"

namespace zembrolia {

/// When the dish waits for this, do that. A move reads the dish but changes it by touch alone.
struct Move {
    std::string name;
    std::function<bool()> isDue;
    std::function<void()> gesture;
};

/// What the cook needs to see of the plate choice, which goes alike in every dish.
struct PlateStage {
    const PlateThumbs& thumbs;
    const Node* pageDownButton;
    const Node* pageUpButton;
    const Node* doneButton;
    std::function<bool()> takesTaps;
};

PlateStage plateStageOf(const PlateChoice& plates);

/// The first that fits, counting round from the one that the taste prefers.
const Sprite* pick(std::span<Sprite* const> pieces, int taste, const std::function<bool(const Node*)>& fits);

/// How to cook one dish: the first move that is due is made.
struct Method {
    std::vector<Move> moves;
    PlateStage plates;
    const CornerButtons& corners;
    /// The dish's steps, its tools' states and its counts of pieces done, for telling whether a gesture
    /// has moved it on. Never for choosing what to do.
    std::function<std::vector<int>()> progress;
};

/// Each of a dish's states and counts as a number, and for each set of flags how many are up.
template <class... Parts>
std::vector<int> progressOf(const Parts&... parts) {
    const auto number = [](const auto& part) {
        if constexpr (std::is_arithmetic_v<std::decay_t<decltype(part)>> ||
                      std::is_enum_v<std::decay_t<decltype(part)>>) {
            return static_cast<int>(part);
        } else {
            return int(std::ranges::count_if(part, [](const auto& each) { return bool(each); }));
        }
    };
    return {number(parts)...};
}

/// Plays the running dish. It picks each move from the present state, so it can finish from anywhere.
class Cook {
public:
    /// Where a dish offers a choice, `taste` (0 to 9) decides it; the plate is number `taste` + 1.
    using MethodOf = std::function<Method(Finger&, const Node& dish, int taste)>;

    /// Each file in dishes/ signs its method in under the dish's folder name.
    template <class Dish>
    static bool learn(const std::string& name, Method (*method)(Finger&, const Dish&, int taste)) {
        book()[name] = [method](Finger& finger, const Node& dish, int taste) {
            return method(finger, dynamic_cast<const Dish&>(dish), taste);
        };
        return true;
    }

    Cook(Game& game, const std::string& name, int taste = 0);
    Cook(const Cook&) = delete;

    /// Waits until a move is due and makes it; false if none comes.
    bool makeMove();
    /// Cooks on until the condition holds between two moves, or while waiting for one.
    [[nodiscard]] testing::AssertionResult cookUntil(const std::function<bool()>& isReached);
    /// Cooks on until the move of this name is the next to make.
    [[nodiscard]] testing::AssertionResult cookUntilDue(const std::string& move);
    /// Cooks until Next is up, sees that no loop is left, and taps Next.
    [[nodiscard]] testing::AssertionResult finish();

    bool isNextUp() const;
    bool isChoosingPlate() const;
    const Method& method() const { return method_; }

    Finger finger;
    /// Called before each gesture.
    std::function<void(const Move&)> onMove;

private:
    static std::map<std::string, MethodOf>& book();
    void addPlateMoves(int taste);
    const Move* dueMove() const;

    Game& game_;
    Method method_;
    std::string lastMove_ = "none";
};

/// The playthrough: the dish from launch to the level-complete screen, with each of the ten tastes.
/// The first of them is what the gallery shows.
void cookWithEveryTaste(const std::string& name);

/// Lets a toddler loose on the dish at random moments, and has the cook finish what is left.
/// ZEMBROLIA_SEEDS="FIRST LAST" chooses the seeds.
void cookWithToddler(const std::string& name);

/// Waits for the hand before the move of this name and follows it instead; then `hasWorked` must hold.
struct HintCase {
    std::string move;
    const Node* hand;
    std::function<bool()> hasWorked;
};
/// The cases are in cooking order.
void expectHintsToWork(Cook& cook, const std::vector<HintCase>& cases);

}  // namespace zembrolia

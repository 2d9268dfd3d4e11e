#pragma once

#include <array>
#include <utility>

#include "app/state.h"
#include "platform/platform.h"

namespace zembrolia {

/// All that differs between the level lists of the five screens that have one.
struct LevelListStyle {
    enum class Order { ByLevel, LeastPlayedFirst };
    enum class Start { AdsThenCount, CountThenAds };

    struct ScrollBar {
        const char* trackImage;
        Vec2 trackAt;
        const char* thumbImage;
        Vec2 thumbAt;
        double scale = 1;
        double yAtTop;  ///< The thumb's y with the top of the list in view, were there no stops.
        double dropPerPercent;
        double lowStop;
        double highStop;
    };

    Placement view;
    Size viewSize;
    double contentHeight;
    std::array<Vec2, MaxLevel> slots;  ///< x from the middle of the list, y from its bottom.
    Order order;
    ScrollBar bar;
    Placement badge;  ///< In its button.
    Start start;
    bool coversRecipe = false;  ///< The screen is pushed over a recipe, which a chosen dish replaces too.
};

/// Slots in one column, downwards from `top`.
constexpr std::array<Vec2, MaxLevel> columnOfSlots(double top, double spacing) {
    std::array<Vec2, MaxLevel> slots;
    for (int slot = 0; slot < MaxLevel; ++slot) slots[slot] = {0, top - spacing * slot};
    return slots;
}

/// The nine dishes as buttons in a scroll view, with a scroll bar beside it. A tap starts a level.
class LevelList : public Node {
public:
    explicit LevelList(const LevelListStyle& style);

    /// Shows the end of the list and glides to its top, so that the child sees there is more.
    void glideUpFromBottom();
    /// A screen is left only once: this is true for the first caller, be it a level button or not.
    bool takeLaunchLatch() { return !std::exchange(launchLatch, true); }

private:
    Button* addLevelButton(int level);
    void color_testScroll();
    void OnButtonClick(const Button& sender, TouchPhase phase);

    const LevelListStyle style;
    Sprite* scrollThumb = nullptr;
    ScrollView* listView = nullptr;
    bool launchLatch = false;
};

}  // namespace zembrolia

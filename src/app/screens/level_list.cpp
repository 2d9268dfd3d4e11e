/*
 * Builds the scrolling list of level buttons, keeps the scroll bar's thumb in step with it and
 * starts the level that is tapped. The play counts are loaded first, since both the order of the
 * buttons and their "new" tags read `LevelValue`. A tap must win the launch latch, and then sets
 * `whichFood`, from which switchToLevel() takes the level to open.
 */
#include "app/screens/level_list.h"

#include <algorithm>
#include <limits>
#include <numeric>

#include "app/bridges/quenvo.h"
#include "app/level_switch.h"
#include "app/play_counts.h"

namespace zembrolia {
namespace {

/// The level in each slot. Of levels played equally often, the lower comes first.
std::array<int, MaxLevel> listOrder(LevelListStyle::Order order) {
    std::array<int, MaxLevel> levels;
    std::iota(levels.begin(), levels.end(), 1);
    if (order == LevelListStyle::Order::LeastPlayedFirst) {
        // Pairs compare by count, then by level: with levels 1, 2 and 3 played 2, 0 and 0 times,
        // the order is 2, 3, 1.
        std::ranges::sort(levels, {}, [](int level) { return std::pair(LevelValue[level], level); });
    }
    return levels;
}

void showInterstitialInPlaceOfMenuAds() {
    Quenvo::showInterstitialAds();
    Quenvo::hideIconAd();
    Quenvo::hideRectangleBanner();
}

}  // namespace

LevelList::LevelList(const LevelListStyle& listStyle) : style(listStyle) {
    loadPlayCounts();
    sprite(style.bar.trackImage, {.at = style.bar.trackAt, .scale = style.bar.scale});
    scrollThumb = sprite(style.bar.thumbImage, {.at = style.bar.thumbAt, .scale = style.bar.scale});
    listView = add<ScrollView>(style.view, style.viewSize, Size{style.viewSize.width, style.contentHeight});
    listView->setScrollHandler([this] { color_testScroll(); });

    std::array<Button*, MaxLevel> levelButtons;
    for (int level = 1; level <= MaxLevel; ++level) levelButtons[level - 1] = addLevelButton(level);
    const Vec2 middle{style.viewSize.width / 2, 0};
    int slot = 0;
    // Buttons are created by level and placed by slot. If level 4 is first in the order,
    // `levelButtons[3]` gets `slots[0]`.
    for (int level : listOrder(style.order)) levelButtons[level - 1]->setPosition(middle + style.slots[slot++]);
}

Button* LevelList::addLevelButton(int level) {
    Button* levelButton = listView->content().button(numbered("level_{}_New_dunsa.png", level), {.scale = 0.75});
    levelButton->setTag(level);
    // Its pressed image is empty, so it looks the same under the finger.
    levelButton->setPressZoom(0);
    levelButton->setHandler([this](Button& sender, TouchPhase phase) { OnButtonClick(sender, phase); });

    Sprite* newTag = levelButton->sprite("NewTag_1.png", style.badge);
    newTag->setVisible(LevelValue[level] < 1);
    // Over four billion rounds, so endless in practice.
    newTag->run(repeat(std::numeric_limits<std::uint32_t>::max(), animate(numbered("NewTag_{}.png", 1, 3), 0.16)));
    return levelButton;
}

void LevelList::glideUpFromBottom() {
    listView->jumpToBottom();
    listView->after(0.3, [this] { listView->scrollToTop(1); });
}

void LevelList::color_testScroll() {
    const LevelListStyle::ScrollBar& bar = style.bar;
    // With a `yAtTop` of 511, a drop of 4.1 and stops at 181 and 489, the thumb is at 306 at 50
    // percent. At 0 percent 511 becomes 488, and at 90 percent 142 becomes 180.
    double y = bar.yAtTop - bar.dropPerPercent * listView->scrolledPercent();
    if (y <= bar.lowStop) y = bar.lowStop - 1;
    if (y >= bar.highStop) y = bar.highStop - 1;
    scrollThumb->setPosition({bar.thumbAt.x, y});
}

void LevelList::OnButtonClick(const Button& sender, TouchPhase phase) {
    // The phase is tested first, so that a touch which has only begun does not use up the latch.
    if (phase != TouchPhase::Ended || !takeLaunchLatch()) return;
    audio::stopAll();
    whichFood = sender.tag();
    // Both branches make the same calls, and differ in whether the start is counted after the ads
    // or before them.
    if (style.start == LevelListStyle::Start::AdsThenCount) {
        Quenvo::showBannerAdsTop();
        showInterstitialInPlaceOfMenuAds();
        countLevelStart(whichFood);
    } else {
        countLevelStart(whichFood);
        showInterstitialInPlaceOfMenuAds();
        Quenvo::showBannerAdsTop();
    }
    // Uncovers the recipe, so that the replace in switchToLevel() takes the recipe's place.
    if (style.coversRecipe) director().pop();
    switchToLevel();
}

}  // namespace zembrolia

#pragma once

#include <gmock/gmock.h>

#include "app/bridges/quenvo.h"
#include "app/level_switch.h"
#include "app/screens/exit_dialog.h"
#include "app/screens/level_complete_screen.h"
#include "app/screens/level_list_screen.h"
#include "app/screens/loading_screen.h"
#include "app/screens/main_menu.h"
#include "app/screens/quick_pick.h"
#include "support/game.h"

namespace zembrolia {

using Texts = std::vector<std::string>;

inline const std::string kHideIconAd = "showIconAd(0, 768, 0, 0)";

/// Stands in for a recipe, and writes down the reward events that it hears.
class Kitchen : public Layer, public QuenvoRewardListener {
public:
    explicit Kitchen(int number = 0) : level(number) { Quenvo::setQuenvoRewardListener(this); }

    template <int Level>
    static ScenePtr createScene() {
        auto scene = std::make_unique<Scene>();
        scene->attach(std::make_unique<Kitchen>(Level));
        return scene;
    }

    void onRewardAdLoaded() override { heard.emplace_back("loaded"); }
    void onRewardAdFailedToLoad() override { heard.emplace_back("failed"); }
    void onUserEarnedReward() override { heard.emplace_back("earned"); }

    const int level;
    Texts heard;
};

/// The game with a `Kitchen` behind every level.
class MenuGame : public Game {
public:
    explicit MenuGame(const HeadlessOptions& options = {}) : Game(options) {
        setLevelFactories({Kitchen::createScene<1>, Kitchen::createScene<2>, Kitchen::createScene<3>,
                           Kitchen::createScene<4>, Kitchen::createScene<5>, Kitchen::createScene<6>,
                           Kitchen::createScene<7>, Kitchen::createScene<8>, Kitchen::createScene<9>});
    }

    template <class Screen>
    [[nodiscard]] bool reaches(double seconds = 30) {
        return waitUntil([this] { return running<Screen>() != nullptr; }, seconds);
    }

    /// Opens a kitchen with something sizzling in it, pushes the dialog over it and returns the kitchen.
    Kitchen* cover(SceneFactory dialog) {
        open(sceneOf<Kitchen>());
        audio::loop("button_tap.mp3");
        frame();
        Kitchen* kitchen = running<Kitchen>();
        director().push(dialog());
        frame();
        return kitchen;
    }

    /// The level that is being cooked, or 0.
    int levelOnScreen() const { return running<Kitchen>() ? running<Kitchen>()->level : 0; }
    Sprite* levelButton(int level) const { return find(numbered("level_{}_New_dunsa.png", level)); }
    bool isMarkedNew(int level) const { return levelButton(level)->children().front()->isVisible(); }
    const Label* firstLabel() const {
        for (const auto& child : director().runningScene()->children().front()->children()) {
            if (const auto* label = dynamic_cast<const Label*>(child.get())) return label;
        }
        return nullptr;
    }

    /// Taps the image, and returns the host calls that this made. The sounds heard are then those of the tap.
    Texts callsOfTapOn(const std::string& image) {
        takeHostCalls();
        takeSounds();
        tap(find(image));
        return takeHostCalls();
    }
};

}  // namespace zembrolia

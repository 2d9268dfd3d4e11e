#pragma once

#include "platform/platform.h"

namespace zembrolia {

/// The older screen between two levels: fills a bar in ten seconds and opens the next one.
class loadingScreen : public Scene {
public:
    static ScenePtr createScene() { return std::make_unique<loadingScreen>(); }
    loadingScreen();

private:
    void addIconAd();
    void prgFill();
    static void levelStart1();
    void touchBegan(Vec2 point) override;

    Sprite* videoButton = nullptr;
    Sprite* moreGamesButton = nullptr;
    ProgressBar* bar = nullptr;
    Label* percentLabel = nullptr;
    bool ratePrompted = false;
    Timer barTimer{*this, [this] { prgFill(); }};
};

}  // namespace zembrolia

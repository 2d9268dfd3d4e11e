#pragma once

#include <array>

#include "app/button_pulse.h"
#include "platform/platform.h"

namespace zembrolia {

/// What follows a finished dish: a bar fills and the next level opens, unless the child picks
/// another dish from the list first.
class LoadingScreen_Complete_New : public Layer {
public:
    static ScenePtr createScene() { return sceneOf<LoadingScreen_Complete_New>(); }
    LoadingScreen_Complete_New();

private:
    void addBar();
    void addCaption();
    void touchBegan(Vec2 point) override;
    void progressbar_fill_start();
    void progress_done();
    static void Open_Level();

    Sprite* moreGamesButton = nullptr;
    Sprite* videoButton = nullptr;
    ProgressBar* loadingBar = nullptr;
    Label* loadingLabel = nullptr;
    std::array<Sprite*, 3> loadingFrames{};
    bool ratingAsked = false;
    MenuPulse pulse{*this};
    Timer barTimer{*this, [this] { progress_done(); }};
};

}  // namespace zembrolia

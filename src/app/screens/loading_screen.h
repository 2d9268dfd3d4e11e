#pragma once

#include "platform/platform.h"

namespace zembrolia {

/// The first screen. Its bar creeps along until the SDK has an interstitial ready, then hurries.
class Loading_Screen : public Layer {
public:
    static ScenePtr createScene() { return sceneOf<Loading_Screen>(); }
    Loading_Screen();

    void onBackKey() override;

private:
    void touchBegan(Vec2 point) override;
    void progressbar_fill_start();
    void progress_done();
    void AdLoad();
    void goWhereTheHostWants();

    Sprite* background = nullptr;
    ProgressBar* loadingBar = nullptr;
    Label* loadingLabel = nullptr;
    Sprite* hiddenPlayButton = nullptr;
    Sprite* hiddenMoreButton = nullptr;
    int tickCount = 0;
    Timer barTimer{*this, [this] { progress_done(); }};
    Timer adPollTimer{*this, [this] { AdLoad(); }};
};

}  // namespace zembrolia

#pragma once

#include "app/button_pulse.h"
#include "platform/platform.h"

namespace zembrolia {

/// The title screen. Its play button leads to the level list.
class mainScreen : public Scene {
public:
    static ScenePtr createScene() { return std::make_unique<mainScreen>(); }
    mainScreen();

private:
    void touchBegan(Vec2 point) override;

    Sprite* menuPlayButton = nullptr;
    Sprite* moreGamesButton = nullptr;
    Sprite* videoButton = nullptr;
    Sprite* shareButton = nullptr;
    MenuPulse pulse{*this};
};

}  // namespace zembrolia

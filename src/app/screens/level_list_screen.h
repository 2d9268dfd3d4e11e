/*
 * A menu layer whose touchBegan() serves the two sprite buttons it keeps pointers to, while the
 * level buttons have handlers of their own.
 */
#pragma once

#include "app/button_pulse.h"
#include "platform/platform.h"

namespace zembrolia {

/// The nine dishes in level order.
class LevelScreenScrollNew : public Layer {
public:
    static ScenePtr createScene() { return sceneOf<LevelScreenScrollNew>(); }
    LevelScreenScrollNew();

private:
    void touchBegan(Vec2 point) override;

    Sprite* moreGamesButton = nullptr;
    Sprite* videoButton = nullptr;
    MenuPulse pulse{*this};
};

}  // namespace zembrolia

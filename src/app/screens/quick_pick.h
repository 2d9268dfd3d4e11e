#pragma once

#include "app/button_pulse.h"
#include "platform/platform.h"

namespace zembrolia {

struct LevelListStyle;

/// The dishes in a grid of three by three, the least played first.
class QuickPick : public Layer {
protected:
    explicit QuickPick(const LevelListStyle& list);

private:
    void touchBegan(Vec2 point) override;

    Sprite* moreGamesButton = nullptr;
    Sprite* shareButton = nullptr;
    Sprite* videoButton = nullptr;
    MenuPulse pulse{*this};
};

/// The grid that a recipe pushes over itself. Its close button returns to the recipe.
class PlayArea_NewScreen : public QuickPick {
public:
    static ScenePtr createScene() { return sceneOf<PlayArea_NewScreen>(); }
    PlayArea_NewScreen();

private:
    static void CloseButton_OnButtonClick(Button& sender, TouchPhase phase);
};

/// The grid that the host can ask for in place of the main menu. Only a dish leads out of it.
class UnLockNewLevelScreen : public QuickPick {
public:
    static ScenePtr createScene() { return sceneOf<UnLockNewLevelScreen>(); }
    UnLockNewLevelScreen();
};

}  // namespace zembrolia

#pragma once

#include "app/button_pulse.h"
#include "platform/platform.h"

namespace zembrolia {

class LevelList;

/// Asks whether to leave the dish, and offers the others. A recipe pushes it over itself.
class Exit_PopUp_Ad_View_New : public Layer {
public:
    static ScenePtr scene() { return sceneOf<Exit_PopUp_Ad_View_New>(); }
    Exit_PopUp_Ad_View_New();

private:
    /// The dialog's own buttons act as soon as they are touched.
    Button* addButton(const std::string& image, const Placement& placement, std::function<void()> onTouched);
    void Yes_touchEvent();
    void No_touchEvent();
    static void More_touchEvent();
    static void youtubeChannelBtn_touchEvent();

    LevelList* levelList = nullptr;
    MenuPulse pulse{*this};
};

}  // namespace zembrolia

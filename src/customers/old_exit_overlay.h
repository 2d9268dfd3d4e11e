#pragma once

#include "platform/platform.h"

namespace zembrolia {

/// The older way of asking whether to leave. It can be laid over a scene, or be a scene of its own.
class Exit_PopUp_Ad_View : public Layer {
public:
    static ScenePtr scene();
    Exit_PopUp_Ad_View();

private:
    /// The buttons act as soon as they are touched.
    void addButton(const std::string& image, Vec2 at, std::function<void()> onTouched);
    static void Yes_touchEvent();
    void No_touchEvent();
    static void More_touchEvent();

    bool hasOwnScene = false;
};

}  // namespace zembrolia

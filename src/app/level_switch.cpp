/*
 * Holds one scene factory per level and finds it at `whichFood - 1`, because levels count from 1
 * and the array from 0.
 */
#include "app/level_switch.h"

#include "platform/director.h"

namespace zembrolia {
namespace {

LevelFactories levelFactories{};

}  // namespace

void setLevelFactories(const LevelFactories& factories) {
    levelFactories = factories;
}

void switchToLevel() {
    if (whichFood < 1 || whichFood > MaxLevel) return;
    if (const SceneFactory createScene = levelFactories[whichFood - 1]) director().replace(createScene());
}

}  // namespace zembrolia

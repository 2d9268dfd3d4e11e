#pragma once

#include <array>

#include "app/state.h"
#include "platform/layer.h"

namespace zembrolia {

using SceneFactory = ScenePtr (*)();
/// In level order. A level without a factory opens nothing.
using LevelFactories = std::array<SceneFactory, MaxLevel>;

/// The recipes stand on the menus, so the menus have to be told about them from above.
void setLevelFactories(const LevelFactories& factories);

/// Replaces the running scene with the recipe of `whichFood`, if that is a level.
void switchToLevel();

}  // namespace zembrolia

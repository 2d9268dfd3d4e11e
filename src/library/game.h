#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/application.h"
#include "platform/layer.h"

namespace zembrolia {

/// The whole game, with its dishes behind the level switch, ready to be launched.
std::unique_ptr<Application> makeGame();

/// A scene that a launched game can jump straight into.
struct NamedScene {
    std::string_view name;
    std::function<ScenePtr()> open;
};

/// The dishes go by the names of their folders; opening one makes it the level being played.
/// The customer scenes follow, which nothing in the game itself opens.
std::vector<NamedScene> namedScenes();

}  // namespace zembrolia

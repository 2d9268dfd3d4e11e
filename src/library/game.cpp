#include "library/game.h"

#include <utility>

#include "app/game_app.h"
#include "app/level_switch.h"
#include "customers/animals.h"
#include "customers/lobby.h"
#include "customers/old_exit_overlay.h"
#include "customers/old_loading_screen.h"
#include "customers/serving/serving.h"
#include "platform/engine.h"
#include "recipes/dolma/dolma.h"
#include "recipes/dumplings/dumplings.h"
#include "recipes/focaccia/focaccia.h"
#include "recipes/maki/maki.h"
#include "recipes/omelette/omelette.h"
#include "recipes/paella/paella.h"
#include "recipes/puris/puris.h"
#include "recipes/rice_balls/rice_balls.h"
#include "recipes/sushi/sushi.h"

namespace zembrolia {
namespace {

struct Dish {
    std::string_view folder;
    SceneFactory createScene;
};

/// In level order.
constexpr std::array<Dish, MaxLevel> kDishes{{
    {"maki", Recipe2::createScene},
    {"sushi", sushi::createScene},
    {"rice_balls", Recipe3::createScene},
    {"dumplings", pelmeni::createScene},
    {"paella", Spanish_Paella::createScene},
    {"omelette", Tamagoyaki_Recipe::createScene},
    {"puris", paniPuri::createScene},
    {"focaccia", foccacio_cake::createScene},
    {"dolma", DolmaRecipe::createScene},
}};

/// A dish asks for its pictures in the order it needs them, the shared folder's too, so that those it
/// first shows in play are decoded ahead as well.
template <int level>
ScenePtr buildDish() {
    ScenePtr scene = kDishes[level - 1].createScene();
    engine().assets.askAheadFor(kDishes[level - 1].folder, {kDishes[level - 1].folder, "common"});
    return scene;
}

constexpr LevelFactories kBuilders = []<std::size_t... i>(std::index_sequence<i...>) {
    return LevelFactories{buildDish<i + 1>...};
}
(std::make_index_sequence<MaxLevel>{});

ScenePtr openDish(int level) {
    whichFood = level;
    return kBuilders[level - 1]();
}

/// Nobody has come through the lobby, so the customer and the order are drawn here.
ScenePtr openServing() {
    whichCustomer = randomInt(1, kAnimalCount);
    whichFood = randomInt(1, MaxLevel);
    return Eating::createScene();
}

}  // namespace

std::unique_ptr<Application> makeGame() {
    setLevelFactories(kBuilders);
    return std::make_unique<GameApp>();
}

std::vector<NamedScene> namedScenes() {
    std::vector<NamedScene> scenes;
    for (int level = 1; level <= MaxLevel; ++level) {
        scenes.push_back({kDishes[level - 1].folder, [level] { return openDish(level); }});
    }
    scenes.push_back({"lobby", introScreen::createScene});
    scenes.push_back({"serving", openServing});
    scenes.push_back({"old_loading", loadingScreen::createScene});
    scenes.push_back({"old_exit", Exit_PopUp_Ad_View::scene});
    return scenes;
}

}  // namespace zembrolia

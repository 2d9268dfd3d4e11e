#pragma once

#include <gmock/gmock.h>

#include "cooks/cook.h"

namespace zembrolia {

/// A dish that has just opened, and its cook.
template <class Dish>
struct Kitchen {
    explicit Kitchen(const std::string& name, int taste = 0) : dish(open(name)), cook(game, name, taste) {}

    Game game;
    const Dish& dish;
    Cook cook;
    Finger& finger = cook.finger;

private:
    const Dish& open(const std::string& name) {
        game.launchInto(name);
        return *game.running<Dish>();
    }
};

}  // namespace zembrolia

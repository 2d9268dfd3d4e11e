#pragma once

#include <gmock/gmock.h>

#include "app/menu_game.h"
#include "cooks/finger.h"
#include "customers/serving/serving.h"

namespace zembrolia {

/// The children of the running scene that are a `T`, back to front.
template <class T>
std::vector<T*> allOnStage() {
    std::vector<T*> found;
    for (const auto& child : director().runningScene()->children()) {
        if (auto* node = dynamic_cast<T*>(child.get())) found.push_back(node);
    }
    return found;
}

/// Opens the serving scene with this dish, and waits at the table by touch alone.
class Waiter {
public:
    Waiter(Game& game, int food) : scene(open(game, food)), finger(game, scene), game_(game) {}

    /// What a child would reach for next.
    const Node* nextBite() const {
        if (scene.dishStack) return scene.dishStack;
        if (scene.spoon) return scene.spoon;
        return *std::ranges::find_if(scene.pieces, isSeen);
    }
    /// Waits until the hand asks for a bite, or the customer gets out the first coin.
    bool isStillHungry() {
        return game_.waitUntil([this] { return isSeen(scene.hintHand) || isSeen(scene.payCoins[1]); }) &&
               isSeen(scene.hintHand);
    }
    void feedBite() { finger.drag(nextBite(), Eating::kMouth); }
    void feedAll() {
        for (int bite = 0; bite < 10 && isStillHungry(); ++bite) feedBite();
    }

    const Eating& scene;
    Finger finger;

private:
    static const Eating& open(Game& game, int food) {
        whichFood = food;
        game.open(Eating::createScene());
        return *game.running<Eating>();
    }

    Game& game_;
};

}  // namespace zembrolia

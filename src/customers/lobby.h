#pragma once

#include "app/state.h"
#include "platform/platform.h"
#include "recipes/common/numbered.h"

namespace zembrolia {

/// The lobby: a tile for each dish, and two draws that bring in a customer and an order.
class introScreen : public Scene {
public:
    static ScenePtr createScene() { return std::make_unique<introScreen>(); }
    introScreen();

    // The lobby starts neither draw by itself. A draw that is rejected is made again on the next frame.
    /// Walks in an animal who has not yet come during this round of four.
    void randomCustomer();
    /// Shows a dish in the bubble: each of the nine once, and after that any.
    void randomFood();

private:
    void addIconAd();
    void touchBegan(Vec2 point) override;
    void chooseDish(int level);
    static void levelStart();

    Sprite* videoButton = nullptr;
    Sprite* moreGamesButton = nullptr;
    Numbered<Sprite*, MaxLevel> dishTiles;
    Sprite* drawnDishBubble = nullptr;
    Sprite* drawnDish = nullptr;
    Timer customerRedraw{*this, [this] { randomCustomer(); }};
    Timer foodRedraw{*this, [this] { randomFood(); }};
};

}  // namespace zembrolia

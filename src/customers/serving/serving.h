#pragma once

#include "platform/platform.h"
#include "recipes/common/loop_sound.h"
#include "recipes/common/numbered.h"

namespace zembrolia {

/// The serving scene: the child feeds the dish of `whichFood` to a customer, who pays and goes home.
class Eating : public Scene {
public:
    /// What `whichFood` means here. It is not the order of the levels.
    enum class Food { Dolma = 1, Omelette, Dumplings, Puris, Sushi, Focaccia, Paella, Maki, RiceBalls };
    enum class Held { Nothing = 0, Bite = 1, BeingEaten = 2 };
    enum class Pay { NotYet = 0, OnTheTable = 4, Paid = 5 };

    static constexpr int kPieceCount = 4;
    static constexpr Vec2 kMouth{500, 415};
    static constexpr Vec2 kOnThePlate{520, 215};

    static ScenePtr createScene() { return std::make_unique<Eating>(); }
    Eating();

    const Food food;
    Held heldState = Held::Nothing;
    bool pickLock = true;
    /// The piece being held; for focaccia and paella, the number of the picture of what is left.
    int pieceIndex = 0;
    Vec2 heldPieceHome;
    int bitesEaten = 0;
    Pay payState = Pay::NotYet;

    Skeleton* customer = nullptr;
    Sprite* door = nullptr;
    Sprite* doorLight = nullptr;
    Sprite* thinkBubble = nullptr;
    Sprite* thinkDish = nullptr;
    Sprite* mouthBox = nullptr;
    Sprite* hintHand = nullptr;
    Sprite* levelButton = nullptr;
    Sprite* moreGamesButton = nullptr;
    Numbered<Sprite*, 4> payCoins;
    Label* coinLabel = nullptr;
    Particles* coinBurst = nullptr;

    // Only what the dish needs is built: four pieces, with or without toppings...
    Numbered<Sprite*, kPieceCount> pieces;
    Numbered<Sprite*, kPieceCount> pieceToppings;
    // ...or the focaccia and a slice of it...
    Sprite* dishStack = nullptr;
    Sprite* eatingItem = nullptr;
    // ...or the paella and its spoon.
    Sprite* riceBowl = nullptr;
    Sprite* spoon = nullptr;
    Sprite* spoonRice = nullptr;
    Sprite* spoonTip = nullptr;

private:
    // serving.cpp
    void touchBegan(Vec2 point) override;
    void touchMoved(Vec2 point) override;
    void touchEnded(Vec2 point) override;
    void awaitBite();
    void HandOneWay();
    void HandHide();

    // layout.cpp
    void addRoom();
    void addTable();
    void addDish();
    void addPieces(const std::string& image, const Numbered<Vec2, kPieceCount>& places);
    void addToppings(const std::string& image, const Numbered<int, kPieceCount>& numbers);
    void addTopRow();

    // meal.cpp
    void pickUpAt(Vec2 point);
    void take(int index, const Node* bite);
    void showWhatIsLeft();
    /// What follows the finger: the piece, the slice or the spoon, and then whatever lies on it.
    std::vector<Node*> carried() const;
    void carryTo(Vec2 point);
    void putBack();
    void eatBite();
    void flyIntoMouth();
    void chew();

    // payment.cpp
    void coinPayment();
    void takeCoins();
    void coinCount();
    void customerOut();
    static void customerIn();

    LoopSound footsteps;
};

}  // namespace zembrolia

#pragma once

#include "recipes/common/kitchen.h"

namespace zembrolia {

/// Level 3, rice balls under seared meat. The child picks a meat and cuts four slices from it, shapes
/// four balls of rice, lays a slice on each, sears them with a torch and picks a plate.
class Recipe3 : public Layer, public QuenvoRewardListener {
public:
    static ScenePtr createScene() { return sceneOf<Recipe3>(); }
    Recipe3();

    void onRewardAdLoaded() override {}
    void onRewardAdFailedToLoad() override {}
    void onUserEarnedReward() override { grantReward(*coins, *plateThumbs); }

    static constexpr int kMeats = 5;
    /// There is a cut and a slice for each.
    static constexpr int kBalls = 4;

    enum class Step {
        AwaitMeat = 0,
        HoldMeat = 1,
        MeatLanding = 2,  ///< The knife is still out of reach then, so the first cut can share the number.
        AwaitFirstCut = 2,
        AwaitLastCut = 5,
        AwaitSpoon = 6,
        HoldSpoon = 7,
        AwaitFullSpoon = 8,
        HoldFullSpoon = 9,
        AwaitSlice = 10,
        HoldSlice = 11,
        AwaitTorch = 12,
        HoldTorch = 13,
        Seared = 14,
        Busy = 100,
        Opening = 200,
    };
    enum class Decor { NoPanelYet = 0, Choosing = 5, Finished = 7 };

    Step step = Step::Opening;
    int chosenMeat = 0;      ///< The last one touched, until Done settles it.
    int chosenMeatCopy = 0;  ///< The last one that landed on the board.
    Done meatDone = Done::NotOffered;
    int ballCount = 0;
    int pickedSlice = 0;
    int placedSlices = 0;
    int searCount = 0;
    PlateGate plateGate = PlateGate::NoPanelYet;
    Decor decorState = Decor::NoPanelYet;

    bool awaitsCut() const { return step >= Step::AwaitFirstCut && step <= Step::AwaitLastCut; }

    // Meat and chopping.
    Sprite *meatBoard, *meatBoardCover, *choppingBoard, *sliceDish, *knife;
    Numbered<Sprite*, kMeats> meatIcons, meatPieces;
    Numbered<Sprite*, kBalls> cutSlices, dishSlices;
    // Rice.
    Sprite *riceBowl, *bowlShadow, *bowlHitBox, *spoon, *riceLump, *shapingHand, *upperHand, *handHitBox;
    Numbered<Sprite*, kBalls> shapedBalls, riceBalls, ballShadows;
    // Slices and searing.
    Sprite *ballDish, *torch, *litTorch, *touchFollower, *progressBack;
    Numbered<Sprite*, kBalls> rawSlices, ballSlices, searOverlays;
    Particles* torchFlame;
    ProgressBar* progressBar;
    // The panel, which offers first the meats and then the plates.
    Sprite *sidePanel, *pageUpButton, *pageDownButton, *doneButton, *servingPlate, *plateOverlay;
    std::optional<PlateThumbs> plateThumbs;
    std::optional<PlatePanel> platePanel;
    // Over it all.
    Sprite *whiteFlash, *hintHand;
    std::optional<CoinDisplay> coins;
    std::optional<CornerButtons> corners;
    std::optional<WatchVideoPopup> watchVideoPopup;

private:
    enum class Arrival { Meats = 1, Knife = 2, Rice = 3, Slices = 5, Torch = 6, Plates = 8 };
    enum class Departure { Meats = 1, Knife, Rice, Slices };
    enum class Hint { MeatToBoard = 1, TapKnife, SpoonToBowl, RiceToHand, SliceToBall, TorchToBall };
    using Places = Numbered<Vec2, kBalls>;

    /// Where a thing is put away in the middle of a stage.
    static constexpr Vec2 kAside{1200, 1200};
    /// Beyond the left edge, and beyond the bottom one, level with `place`.
    static constexpr Vec2 parkedLeft(Vec2 place) { return place - Vec2{2000, 0}; }
    static constexpr Vec2 parkedBelow(Vec2 place) { return place - Vec2{0, 1000}; }

    // Where things rest while they are in use.
    static constexpr Vec2 kMeatBoard{209, 250};
    static constexpr Vec2 kMeatOnBoard{289, 274};
    static constexpr Vec2 kChoppingBoard{785, 251};
    static constexpr Vec2 kKnife{599, 220};
    static constexpr Vec2 kSliceDish{210, 180};
    static constexpr Places kDishSlices{{{{152, 192}, {259, 192}, {233, 204}, {184, 211}}}};
    static constexpr Vec2 kRiceBowl{806, 227};
    static constexpr Vec2 kBowlShadow{814, 151};
    static constexpr Vec2 kSpoon{926, 425};
    static constexpr Vec2 kShapingHand{499, 91};
    static constexpr Places kShapedBalls{{{{183, 366}, {438, 370}, {194, 162}, {435, 168}}}};
    static constexpr Vec2 kBallDishWaits{568, 568};
    static constexpr Places kBallsOnBoard{{{{216, 349}, {454, 348}, {224, 174}, {449, 184}}}};
    static constexpr Places kRawSlices{{{{755, 224}, {870, 224}, {833, 238}, {780, 242}}}};
    static constexpr Places kSlicesOnBalls{{{{219, 361}, {459, 361}, {227, 185}, {453, 198}}}};
    static constexpr Vec2 kTorch{806, 204};

    // rice_balls.cpp
    void touchBegan(Vec2 touch) override;
    void touchMoved(Vec2 touch) override;
    void touchEnded(Vec2 touch) override;

    // layout.cpp
    void buildMeats();
    void buildChopping();
    void buildRice();
    void buildSlicesAndTorch();
    void buildPlatePanel();
    void buildGuides();

    // tools.cpp
    void toolIN(Arrival arrival);
    void bringMeats();
    void bringKnife();
    void bringRice();
    void bringSlices();
    void bringTorch();
    void toolOUT(Departure departure);
    void clearMeats();
    void clearKnife();
    void clearRice();
    void handoneway(Hint hint);
    void starPl(Vec2 at) { starBurst(*this, at); }
    void particleTouch(Vec2 at) { sparkleBurst(*this, at, 0.5); }

    // meat.cpp
    void touchMeatIcons(Vec2 touch);
    void dragMeat(Vec2 touch);
    void releaseMeat();
    void landMeat();
    void confirmMeat();

    // chopping.cpp
    void cutMeat();
    void chopWithKnife(int cut);
    void flySliceToDish(int cut);

    // rice.cpp
    bool holdsSpoon() const { return step == Step::HoldSpoon || step == Step::HoldFullSpoon; }
    void takeSpoon();
    void dragSpoon(Vec2 touch);
    void releaseSpoon();
    void scoopRice();
    void dropRiceInHand();
    void shapeBall(int ball);
    void openHandAfter(int ball);
    void finishBalls();

    // slices.cpp
    void touchSlices(Vec2 touch);
    void dragSlice(Vec2 touch);
    void releaseSlice();
    void laySlice();

    // searing.cpp
    void takeTorch();
    void dragTorch(Vec2 touch);
    Vec2 torchHintEnd() const;
    void releaseTorch();
    void sear(int ball);
    void finishSearing();

    // plates.cpp
    void bringPlates();
    void touchPlatePanel(Vec2 touch);
    void choosePlate(int plate);
    void servePlate(int plate);
    void setBallsOnPlate(double delay, Vec2 lift = {});
    void reopenPlateGate();
    void finishDish();

    LoopSound loopSound;
    Timer torchReturn{*this, [this] { torch->setVisible(true); }};
    bool plateChosenOnce = false;
};

}  // namespace zembrolia

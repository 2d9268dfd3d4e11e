#pragma once

#include "recipes/common/kitchen.h"

namespace zembrolia {

/// Level 2, a sushi roll. The child seasons the rice and mixes it, spreads it on a sheet of nori,
/// lays carrot, cucumber and fish on it, rolls the mat, cuts the roll in six and picks a plate.
class sushi : public Layer, public QuenvoRewardListener {
public:
    static ScenePtr createScene() { return sceneOf<sushi>(); }
    sushi();

    void onRewardAdLoaded() override {}
    void onRewardAdFailedToLoad() override {}
    void onUserEarnedReward() override { grantReward(*coins, *plateThumbs); }

    static constexpr int kRiceSpots = 4;
    static constexpr int kPiecesPerFilling = 2;
    static constexpr int kSlices = 6;

    enum class Step {
        AwaitSugar = 0,
        HoldSugar = 1,
        AwaitCapOff = 2,
        AwaitBottle = 3,
        HoldBottle = 4,
        AwaitCapOn = 5,
        AwaitMixingSpoon = 6,
        HoldMixingSpoon = 7,
        AwaitLid = 8,
        HoldSheet = 9,
        AwaitSpoon = 10,
        HoldSpoon = 11,
        AwaitFullSpoon = 12,
        HoldFullSpoon = 13,
        AwaitCarrot = 14,
        HoldCarrot = 15,
        AwaitCucumber = 16,
        HoldCucumber = 17,
        AwaitFish = 18,
        HoldFish = 19,
        FirstRollTap = 20,  ///< One step for each tap.
        LastRollTap = 25,
        FirstCut = 26,  ///< One step for each cut.
        ThirdCut = 28,
        LastCut = 30,
        Sliced = 31,
        SpreadingLastRice = 144,
        Busy = 200,
        CuttingFirstSlice = 2000,
    };

    /// Carrot, cucumber or fish: two pieces, each of which fits one guide on the rice.
    struct Filling {
        Step waiting;
        Step holding;
        Step landing;  ///< While a piece settles.
        Numbered<Sprite*, kPiecesPerFilling> pieces{}, guides{};
        int held = 0;

        Sprite* guideOf(int piece) const { return guides[3 - piece]; }
        bool isLaid(int piece) const { return isMarked(pieces[piece]); }
    };

    /// An opacity of 254, which no eye sees, marks the bottle and its cap as ready to be tapped,
    /// and the rice spoon and a piece of filling as done with.
    static bool isMarked(const Node* node) { return node->opacity() == kMark; }

    Step step = Step::AwaitSugar;
    int spreadCount = 0;
    PlateGate plateGate = PlateGate::Open;
    Done doneState = Done::NotOffered;

    bool awaitsRollTap() const { return step >= Step::FirstRollTap && step <= Step::LastRollTap; }
    bool awaitsCut() const { return step >= Step::FirstCut && step <= Step::LastCut; }

    // Seasoning and mixing.
    Sprite *mixingBowl, *bowlShadow, *vinegarInBowl, *sugar, *vinegarBottle, *openCap, *bowlHitBox, *capHitBox;
    Sprite *mixingSpoon, *spoonShadow, *spoonInUse, *progressBack;
    ProgressBar* progressBar;
    // Nori and rice.
    Sprite *bambooMat, *matShadow, *noriBox, *noriBoxLid, *noriSheet;
    Sprite *riceBowl, *riceBowlShadow, *riceSpoon, *spoonRice;
    Numbered<Sprite*, kRiceSpots> riceSpots, spreadRice;
    // Fillings. The next one is still off the screen while a piece lands, so its step serves as the busy one.
    Layer* rollLayer;
    Sprite* pieceDish;
    Filling carrot{Step::AwaitCarrot, Step::HoldCarrot, Step::AwaitCucumber};
    Filling cucumber{Step::AwaitCucumber, Step::HoldCucumber, Step::AwaitFish};
    Filling fish{Step::AwaitFish, Step::HoldFish, Step::Busy};
    // Rolling and cutting.
    Sprite *rollFrame, *arrowUp, *arrowDown, *choppingBoard, *cutFrame, *knife, *sushiDish;
    Numbered<Sprite*, kSlices> rollSlices, sushiPieces;
    // Plates.
    Sprite *servingPlate, *platePreview, *sidePanel, *pageUpButton, *pageDownButton, *doneButton;
    std::optional<PlateThumbs> plateThumbs;
    std::optional<PlatePanel> platePanel;
    // Over it all.
    Sprite *whiteFlash, *hintHand, *pointerHand;
    std::optional<CoinDisplay> coins;
    std::optional<CornerButtons> corners;
    std::optional<WatchVideoPopup> watchVideoPopup;

private:
    enum class Arrival {
        MixingBowl = 1,
        Sugar,
        Vinegar,
        MixingSpoon,
        Mat,
        NoriBox,
        RiceBowl,
        Carrot,
        Cucumber,
        Fish,
        Board,
        SushiDish,
        Plates,
    };
    enum class Departure {
        Vinegar = 1,
        NoriBox = 3,
        MixingSpoon,
        RiceBowl,
        PieceDish,
        MixingBowl,
        FirstDish,
        LastDish
    };
    enum class Hint { ToMixingBowl = 1, SheetToMat, CarrotToRice, SpoonToRice };

    static constexpr int kMark = 254;
    static void mark(Node* node) { node->setOpacity(kMark); }
    static Step following(Step now) { return Step{int(now) + 1}; }

    // Where things rest while they are in use.
    static constexpr Vec2 kMixingBowl{421, 232};
    static constexpr Vec2 kBowlShadow{424, 143};
    static constexpr Vec2 kSugar{844, 235};
    static constexpr Vec2 kBottle{878, 250};
    static constexpr Vec2 kMixingSpoon{850, 168};
    static constexpr Vec2 kMat{306, 227};
    static constexpr Vec2 kNoriBox{882, 250};
    static constexpr Vec2 kNoriBoxLid{867, 245};
    static constexpr Vec2 kSheetInBox{874, 239};
    static constexpr Vec2 kRiceBowl{847, 245};
    static constexpr Vec2 kRiceBowlShadow{832, 170};
    static constexpr Vec2 kRiceSpoon{926, 425};
    static constexpr Vec2 kPieceDish{837, 215};
    static constexpr Numbered<Vec2, kPiecesPerFilling> kPiecesOnDish{{{{824, 216}, {814, 229}}}};
    static constexpr Numbered<double, kPiecesPerFilling> kPieceAngles{0, 40};
    static constexpr Vec2 kBoard{838, 253};
    static constexpr Vec2 kKnife{589, 190};
    static constexpr Vec2 kSushiDish{227, 194};
    static constexpr Numbered<Vec2, kSlices> kSlicesOnDish{
        {{{162, 259}, {289, 266}, {241, 187}, {162, 259}, {289, 266}, {241, 187}}}};
    /// From a place to where its thing waits beyond the left edge.
    static constexpr Vec2 kFarLeft{-2000, 0};

    // sushi.cpp
    void touchBegan(Vec2 touch) override;
    void touchMoved(Vec2 touch) override;
    void touchEnded(Vec2 touch) override;
    std::array<Filling*, 3> fillings() { return {&carrot, &cucumber, &fish}; }

    // layout.cpp
    void buildSeasoning();
    void buildNoriAndRice();
    void buildFillings();
    void buildRollAndKnife();
    void buildPanelAndPlates();
    void buildGuides();

    // tools.cpp
    void toolCome(Arrival arrival);
    void toolOUT(Departure departure);
    void handoneway(Hint hint);
    void arrowjump();
    void starPl(Vec2 at) { starBurst(*this, at); }
    void particleTouch(Vec2 at) { sparkleBurst(*this, at); }
    /// Sends the sugar, the bottle or the mixing spoon back, and shows again where it should go.
    void putBack(Node* tool, Vec2 home);

    // seasoning.cpp
    void takeSugar(Vec2 touch);
    void dragSugar(Vec2 touch);
    void pourSugar();
    void releaseSugar();
    void takeCapOff();
    void takeBottle();
    void dragBottle(Vec2 touch);
    void pourVinegar();
    void releaseBottle();
    void putCapOn();

    // mixing.cpp
    void takeMixingSpoon();
    void dragMixingSpoon(Vec2 touch);
    void stirRice(Vec2 touch);
    void releaseMixingSpoon();
    void finishMixing();

    // nori.cpp
    void openBox();
    void dragSheet(Vec2 touch);
    void releaseSheet();

    // rice.cpp
    void offerRice();
    void cueRiceSound(const std::string& file);
    bool holdsSpoon() const { return step == Step::HoldSpoon || step == Step::HoldFullSpoon; }
    void takeSpoon();
    void dragSpoon(Vec2 touch);
    void releaseSpoon();
    void scoopRice();
    void spreadRiceOn(int spot);
    void finishRice();

    // fillings.cpp
    void touchPieces(Filling& filling, Vec2 touch);
    void takePiece(Filling& filling, int number);
    void dragPiece(Filling& filling, Vec2 touch);
    void releasePiece(const Filling& filling);
    void layPiece(const Filling& filling, int number);
    void finishFilling(const Filling& filling);

    // rolling.cpp
    void offerRoll();
    void rollMat();
    void moveArrows(int tap);
    void carryRollToBoard();

    // cutting.cpp
    void cutRoll();
    void flyToDish(int slice, double delay, const Action& flight);
    void changeDish();
    void finishCutting();

    // plates.cpp
    void touchPlatePanel(Vec2 touch);
    void choosePlate(int plate);
    void servePlate(int plate);
    void reopenPlateGate();
    void finishDish();

    LoopSound loopSound;
    SoundId riceSoundId = 0;  ///< An effect that waits, paused, for the rice spoon.
    Vec2 heldToolHome;
    bool spoonInBowl = false;
    bool hasTriedPlate = false;
};

}  // namespace zembrolia

/*
 * Declares the maki recipe as one layer whose state is shared by all its methods. The thread
 * through the cooking is step: touches are matched against it, and while an animation runs it
 * holds a busy value that no touch handler accepts, until a delayed action sets the next waiting
 * step. Rice and rolling are gone through once for each roll, counted by rollIndex. After that
 * decorState and toppingDoneState govern the toppings, and plateGate and doneState the plates.
 */
#pragma once

#include "recipes/common/kitchen.h"

namespace zembrolia {

/// Level 1, four maki rolls. The child takes a sheet of nori from its box and cuts it in four; then,
/// for each piece, spoons rice and rolls it up; then tops the rolls and picks a plate.
class Recipe2 : public Layer, public QuenvoRewardListener {
public:
    static ScenePtr createScene() { return sceneOf<Recipe2>(); }
    Recipe2();

    void onRewardAdLoaded() override {}
    void onRewardAdFailedToLoad() override {}
    // Uses coins and plateThumbs without a check, so a reward must not arrive before the
    // constructor has filled both.
    void onUserEarnedReward() override { grantReward(*coins, *plateThumbs); }

    static constexpr int kRolls = 4;
    static constexpr int kTapsPerRoll = 6;
    /// Where the arrows that ask for the roll taps rest.
    static constexpr Vec2 kArrowLeft{75, 274};
    static constexpr Vec2 kArrowRight{464, 274};
    static constexpr int kToppings = 8;

    // The order of the values matters, because holdsScissors and awaitsRollTap test ranges. A new
    // step must not fall between 3 and 5 or between 11 and 34 unless it belongs to that group.
    enum class Step {
        AwaitLid = 0,
        HoldSheet = 1,
        AwaitScissors = 2,
        HoldScissors1 = 3,
        HoldScissors2 = 4,
        HoldScissors3 = 5,
        AwaitSpoon = 6,
        HoldSpoon = 7,
        AwaitFullSpoon = 8,
        HoldFullSpoon = 9,
        AwaitRollingSheet = 10,
        FirstRollTap = 11,  ///< Six steps for each roll, one for each tap.
        // Follows from kRolls and kTapsPerRoll: 11 + 4 * 6 - 1 = 34. It has to be changed with
        // them. The third tap of the second roll, for instance, is 11 + 6 + 2 = 19.
        LastRollTap = 34,
        Rolled = 35,
        // The values from here on mark work in progress and lie outside the tested ranges, so
        // touches do nothing to the tools or rolls meanwhile.
        HandRolling = 110,
        Cutting1 = 400,
        Cutting2 = 500,
        Cutting3 = 600,
        Tightening = 1000,
    };
    enum class Decor { Ready = 1, Dragging = 2, Dropping = 3, Finished = 4 };

    Step step = Step::AwaitLid;
    // Runs 0, 1, 2 and then 4, as the last cut counts twice. While a cut starts it is also the
    // index of that cut's frame and line.
    int cutCount = 0;
    // Stays 0 until startRoll first raises it, so rolls[rollIndex] has a meaning only after that.
    int rollIndex = 0;  ///< The roll being made.
    Decor decorState = Decor::Ready;
    int toppingChoice = 0;
    int toppedRolls = 0;
    // Once this is Used, touchBegan sends touches to the plates instead of the toppings.
    Done toppingDoneState = Done::NotOffered;
    PlateGate plateGate = PlateGate::NoPanelYet;
    Done doneState = Done::NotOffered;

    bool awaitsRollTap() const { return step >= Step::FirstRollTap && step <= Step::LastRollTap; }

    // Nori.
    Sprite *choppingBoard, *noriBox, *noriSheet, *noriBoxLid, *pieceDish, *scissors;
    // The sprite pointers have no initial value; the build methods must fill them before a touch
    // or a delayed action uses them.
    Numbered<Sprite*, kRolls> noriPieces;
    Numbered<Sprite*, 3> cutFrames, cutLines;
    // Rice and rolling.
    Sprite *riceBowl, *bowlShadow, *bowlHitBox, *riceSpoon, *spoonRice, *touchFollower;
    Sprite *workHand, *secondHand, *rollingSheet, *rollDish, *arrowLeft, *arrowRight;
    Numbered<Sprite*, kRolls> rolls;
    // Toppings and plates, which take turns in one panel.
    Sprite *sidePanel, *pageUpButton, *pageDownButton, *toppingDoneButton, *doneButton;
    Numbered<Sprite*, kToppings> toppingThumbs;
    Numbered<Sprite*, kRolls> toppingCopies, toppingHitBoxes;
    Sprite *servingPlate, *plateCover;
    // These helpers are optional because they are made in the constructor's body, once the kitchen
    // is open and the nodes they need exist.
    std::optional<PlateThumbs> plateThumbs;
    std::optional<PlatePanel> platePanel;
    // Over it all.
    Sprite *whiteFlash, *hintHand, *pointerHand;
    std::optional<CoinDisplay> coins;
    std::optional<CornerButtons> corners;
    std::optional<WatchVideoPopup> watchVideoPopup;

private:
    enum class Arrival { NoriBox = 1, Scissors, RiceBowl, WorkHand, RollingSheet, RollDish, Toppings, Plates };
    enum class Departure { NoriBox = 1, Scissors, RiceBowl, PieceDish, Board };
    enum class Hint { SheetToBoard = 1, ScissorsToSheet = 2, RiceToBoard = 4, ToppingToRoll = 6 };
    enum class Pointer { Roll = 1, RollingSheet = 2 };

    // Where things rest while they are in use.
    static constexpr Vec2 kBoard{209, 250};
    static constexpr Vec2 kNoriBox{882, 250};
    static constexpr Vec2 kNoriBoxLid{867, 245};
    static constexpr Vec2 kSheetInBox{874, 239};
    static constexpr Vec2 kScissors{891, 248};
    static constexpr Vec2 kPieceDish{790, 205};
    // Used both as the landing places in flyToDish and as the start of the slide in toolOUT, so
    // the pieces leave from where they landed.
    static constexpr Numbered<Vec2, kRolls> kPiecesOnDish{{{{783, 246}, {786, 232}, {784, 221}, {782, 182}}}};
    static constexpr Vec2 kRiceBowl{806, 227};
    static constexpr Vec2 kBowlShadow{814, 151};
    static constexpr Vec2 kSpoon{926, 425};
    static constexpr Vec2 kWorkHand{429, 91};
    // Two thousand below its working place, from which toolIN moves it straight up.
    static constexpr Vec2 kWorkHandParked{429, 91 - 2000};
    static constexpr Vec2 kSecondHandParked{413, 114 - 2000};
    static constexpr Vec2 kRollingSheetParked = parked({786, 242});
    static constexpr Vec2 kRollDish{568, 568};
    static constexpr Vec2 kToppingPanel{951, 363};
    static constexpr Vec2 kToppingPageUp{945, 639};
    static constexpr Vec2 kToppingPageDown{945, 85};
    static constexpr Numbered<Vec2, kRolls> toppingSpots{{{{458, 440}, {662, 439}, {458, 269}, {665, 271}}}};

    // maki.cpp
    void touchBegan(Vec2 touch) override;
    void touchMoved(Vec2 touch) override;
    void touchEnded(Vec2 touch) override;

    // layout.cpp
    void buildCookingNodes();
    void buildToppings();
    void buildPanelAndPlates();
    void buildGuides();

    // tools.cpp
    void toolIN(Arrival arrival);
    void toolOUT(Departure departure);
    void handoneway(Hint hint);
    void arrowjump(Pointer pointer);
    void starPl(Vec2 at) { starBurst(*this, at); }
    void particleTouch(Vec2 at) { sparkleBurst(*this, at); }

    // nori.cpp
    void openBox();
    void dragSheet(Vec2 touch);
    void releaseSheet();
    bool holdsScissors() const { return step >= Step::HoldScissors1 && step <= Step::HoldScissors3; }
    void takeScissors();
    void dragScissors(Vec2 touch);
    void releaseScissors();
    // The braces in frames are filled with the numbers 1 to 7, and soundLasts is in seconds.
    void startCut(Step busy, std::string_view frames, double soundLasts);
    void firstCut();
    void secondCut();
    void thirdCut();
    void flyToDish(int piece, double delay, const Action& onLanding);

    // rice.cpp
    bool holdsSpoon() const { return step == Step::HoldSpoon || step == Step::HoldFullSpoon; }
    void takeSpoon();
    void dragSpoon(Vec2 touch);
    void releaseSpoon();
    void callAttentionToSpoon(double delay);
    void scoopRice();
    void spreadRice();

    // rolling.cpp
    void startRoll();
    void tightenRoll();
    void finishRoll();
    void fetchMoreRice();
    void layOutRolls();

    // toppings.cpp
    void bringToppings();
    void touchToppingPanel(Vec2 touch);
    void turnToppingPage(bool toSecond);
    void takeTopping(int number);
    void dragTopping(Vec2 touch);
    void releaseTopping();
    void dropTopping(int roll);
    void finishToppings();

    // plates.cpp
    void bringPlates();
    void touchPlatePanel(Vec2 touch);
    void choosePlate(int plate);
    void servePlate(int plate);
    void reopenPlateGate();
    void finishDish();

    // Armed when a tool is picked up, resumed while the tool or the hand is at work, and stopped
    // by a timer or by letting go.
    LoopSound loopSound;
    Vec2 heldToolHome;
    bool toppingPageTurning = false;
};

}  // namespace zembrolia

#pragma once

#include "recipes/common/guide_hand.h"
#include "recipes/common/kitchen.h"
#include "recipes/common/plate_choice.h"
#include "recipes/common/step_burst.h"
#include "recipes/common/tool_states.h"

namespace zembrolia {

/// Level 8, focaccia. The child mixes a dough, presses and dimples it and catches nuts for it, cuts
/// and fries three vegetables, spreads them, bakes the whole and picks a plate. There is no step
/// counter: each tool has a state of its own, and is armed by the end of the step before.
class foccacio_cake : public Layer, public QuenvoRewardListener {
public:
    static ScenePtr createScene() { return sceneOf<foccacio_cake>(); }
    foccacio_cake();

    void onRewardAdLoaded() override {}
    void onRewardAdFailedToLoad() override {}
    void onUserEarnedReward() override { grantReward(*coins, plates->plateThumbs); }

    static constexpr int kHoles = 9;
    static constexpr int kNuts = 10;
    static constexpr int kPieces = 8;

    /// Something to drag. It is busy while it works, while it flies home, and for good once used.
    enum class Tool { Away = 0, Armed = 1, Held = 2, Busy = 3 };
    enum class Tap { Away = 0, Armed = 1, Tapped = 2 };
    enum class Mixer { Away = 0, Armed = 1, Held = 2, Finished = 4, Returning = 5 };
    enum class Scoop { Away = 0, Armed = 1, Held = 2, Full = 3, Tipped = 4, Returning = 6 };
    enum class Door { Away = 0, Shut = 1, AwaitTray = 2, TrayInside = 3, Baking = 4, Baked = 5, Reopened = 6 };
    /// On its way into the oven, and then out of it.
    enum class Tray { Away = 0, Armed = 1, Held = 2, Busy = 3, Baked = 4, HeldBaked = 5, BusyBaked = 6 };

    using Pieces = Numbered<Sprite*, kPieces>;
    using Spots = Numbered<Vec2, kPieces>;

    /// Each is brought to the board, cut, fried, scooped out of the pan and spread on the dough.
    struct Vegetable {
        Spots bowlSpots;
        Spots fryHomes;
        const char* heldBowlImage{};
        const char* fullNetImage{};

        Tool boardState{}, cutState{}, fryState{}, toppingState{};
        Scoop scoopState{};

        Sprite *plate{}, *onBoard{}, *onDough{};
        Sprite* bowl{};       ///< Standing by.
        Sprite* bowlFried{};  ///< In the hand.
        Pieces pieces{};      ///< In a bowl, or falling from one.
        Pieces fry{};         ///< In the pan.
    };

    /// Where a cut is marked, and how the knife moves in it.
    struct Cut {
        bool isLevel;  ///< The knife lies on its side and saws sideways.
        Vec2 guide;
        Vec2 start;
        Vec2 stroke;
        Vec2 back;
        double secondsBack;
    };

    Tool flourState{}, saltState{}, sugarState{}, oilState{}, eggState{}, trayState{};
    Mixer mixerState{};
    Tap pressState{}, holeState{}, nutBowlState{}, nutsState{};
    Tool knifeState{}, fryOilState{}, netState{}, cakeState{};
    Tap stoveKnobState{}, ovenKnobState{};
    Door ovenDoorState{};
    Tray ovenTrayState{};

    int repeatCount = 0;  ///< Of eggs, presses, holes, cuts or catches: whatever the step repeats.
    int heldEgg = 0;
    int nutsLeft = kNuts;

    /// A piece in the net is marked by being turned a little.
    static bool isCaught(const Node* piece) { return piece->rotation() != 0; }

    // Dough. `flourInBowl` becomes the dough, and in the end the focaccia.
    Sprite *flourBowlShadow, *flourBowlBack, *flourBowlFront, *flourInBowl, *saltInBowl, *sugarInBowl, *oilInBowl;
    Sprite *flourBag, *flourPour, *saltPot, *saltPour, *sugarShadow, *sugarBottle, *oilShadow, *oilBottle, *oilPour;
    Particles *flourDust, *saltSprinkle, *sugarSprinkle, *oilDrops;
    Numbered<Sprite*, 2> eggWhites, eggShadows, eggs;
    Sprite *eggCrack, *mixer, *mixerInBowl, *mixArea, *progressBack;
    ProgressBar* progressBar;
    // Shaping and nuts.
    Sprite *ovenTray, *pressHand, *nutBowl, *nutsOnDough;
    Numbered<Sprite*, kHoles> holeMarks, holes;
    Layer* nutLayer;
    Numbered<Sprite*, kNuts> fallingNuts;
    Numbered<Sprite*, 2 * kNuts> nutHalves;
    Label* nutCounterLabel;
    // Cutting and frying.
    Vegetable tomato, leaves, onion;
    Sprite *cuttingBoard, *knife, *leavesCut, *pieceBowlShadow, *pieceBowlBack, *pieceBowlFront;
    Numbered<Sprite*, 2> tomatoHalves, cutGuides;
    Sprite *stove, *pan, *stoveFlame, *stoveKnob, *panOil, *oilSizzle, *net, *netBack, *netFront;
    Numbered<Sprite*, 9> oilBubbles;
    Particles* panSteam;
    // Baking.
    Sprite *oven, *ovenDoorOpen, *ovenDoorClosed;
    Numbered<Sprite*, 2> ovenLights;
    Particles* ovenSteam;
    // Plates, and over it all.
    Sprite *servingPlate, *whiteFlash, *closeMark;
    std::optional<PlateChoice> plates;
    std::optional<CoinDisplay> coins;
    std::optional<GuideHand> hand;
    std::optional<CornerButtons> corners;
    std::optional<WatchVideoPopup> watchVideoPopup;

    /// The knob is part of the oven's picture, and a spare hole mark takes its taps.
    Sprite* ovenKnob() const { return holeMarks[2]; }

private:
    enum class Arrival {
        Flour = 1,
        Salt,
        Sugar,
        Oil,
        Eggs,
        Mixer,
        Tray,
        PressHand,
        NutBowl,
        Tomato,
        TomatoKnife,
        PieceBowl,
        Leaves,
        LeavesKnife,
        Onion,
        OnionKnife,
        Stove,
        FryOil,
        TomatoToFry,
        LeavesToFry,
        OnionToFry,
        Net,
        TomatoTopping,
        LeavesTopping,
        OnionTopping,
        Oven,
        ServingPlate,
    };
    enum class Departure {
        Flour = 1,
        Salt,
        Sugar,
        Oil,
        Mixer,
        FlourBowl,
        Knife,
        CutPieces,
        FryOil,
        TomatoFried,
        LeavesFried,
        OnionFried,
        ScoopedPieces,
        TomatoTopping,
        LeavesTopping,
        OnionTopping,
    };
    enum class Hint {
        ToolToBowl = 1,
        SecondEgg,
        FirstEgg,
        DoughToTray,
        Press,
        Hole,
        NutBowl,
        VegetableToBoard,
        StoveKnob,
        ToolToMiddle,
        ClosedDoor,
        OpenDoor,
        TrayIn,
        OvenKnob,
        TrayOut,
        CakeToPlate,
    };

    // Where things rest while they are in use.
    static constexpr Vec2 kToolHome{109, 113};
    static constexpr Vec2 kOilShadow{109, 18};
    static constexpr Numbered<Vec2, 2> kEggs{{{{89, 102}, {242, 102}}}};
    static constexpr Vec2 kMixerHome{157, 113};
    static constexpr Vec2 kMixedDough{758, 314};
    static constexpr Vec2 kHandAbove{401, 1000};
    static constexpr double kHandRaised = 280;
    static constexpr Vec2 kLeavesPlate{168, 104};
    static constexpr Vec2 kKnife{78, 192};
    static constexpr Vec2 kPieceBowl{909, 94};
    static constexpr Vec2 kPieceBowlShadow{912, 25};
    static constexpr Vec2 kAbovePieceBowl{901, 216};
    static constexpr Vec2 kNet{90, 130};
    static constexpr Vec2 kCakeOnTray{251, 158};
    static constexpr const char* kMixerAtRest = "mixer_use_foccacio_cake.png";
    static constexpr const char* kEmptyNet = "Net_Back_use_foccacio_cake.png";
    static constexpr const char* kBakedOnTray = "Final_Item_foccacio_cake.png";

    static constexpr Vec2 offLeft(Vec2 place) { return {-200, place.y}; }
    static constexpr Vec2 offRight(Vec2 place) { return {1200, place.y}; }
    std::array<Vegetable*, 3> vegetables() { return {&tomato, &leaves, &onion}; }

    // focaccia.cpp
    void touchBegan(Vec2 touch) override;
    void touchMoved(Vec2 touch) override;
    void touchEnded(Vec2 touch) override;
    bool taps(Tap& state, const Node* node, Vec2 touch);
    /// For a tool that was let go too early. `leftBehind`, its thumb or its shadow, shows as it lands.
    void returnTool(Tool& state, Hint hint, Node* tool, Vec2 home, Node* leftBehind, const Action& onLanding = {});
    /// For `whiteFlash`: one second, with the change made while all is white.
    static Action flashWith(const Action& change) { return sequence(fadeTo(0.5, 255), change, fadeTo(0.5, 0)); }
    /// One burst is pending at most: a second step replaces the first one's.
    void burstAt(Vec2 place, double delay = 0);

    // layout.cpp
    void describeVegetables();
    void buildOven();
    void buildBowlAndTray();
    void buildStove();
    void buildDoughTools();
    void buildToppings();
    void buildNutGame();
    void buildCutting();
    void buildVegetableBowls();

    // tools.cpp
    void toolCome(Arrival arrival);
    void toolGo(Departure departure);
    Action thenCome(Arrival arrival);
    Action thenGo(Departure departure);
    void sendPieceBowlOff(double delay);
    void handoneway(Hint hint);

    // dough.cpp
    void touchIngredients(Vec2 touch);
    void dragIngredients(Vec2 touch);
    void releaseIngredients();
    Action stopPouring(Node* stream, const Node* food);
    Action putAway(Departure departure, const Action& onLanding = hide());
    void pourFlour();
    void shake(Node* shaker, Node* grains, Node* heap, const Action& afterwards);
    void pourOil(Vec2 from, const Node* food, Departure departure);
    void oilTheFlour();
    void crackEgg();

    // mixing.cpp
    void touchMixer(Vec2 touch);
    void dragMixer(Vec2 touch);
    void releaseMixer();
    void stackMixer(double mixerZ, double bowlFrontZ);
    void beatDough();
    void stopBeating();
    void finishMixing();

    // shaping.cpp
    void touchShaping(Vec2 touch);
    void dragDough(Vec2 touch);
    void releaseDough();
    void pressDough();
    void pokeHole(int number);
    void showTray(bool visible);

    // nuts.cpp
    void touchNuts(Vec2 touch);
    void crackNut(int number, Vec2 touch);
    void finishNuts();

    // cutting.cpp
    void touchCutting(Vec2 touch);
    void dragCutting(Vec2 touch);
    void releaseCutting();
    void layOnBoard(Vegetable& vegetable, Arrival itsKnife);
    const Cut& nextCut() const;
    Sprite* cutGuide() const;
    void takeKnife();
    void chop();
    void cutTomato();
    void cutLeaves();
    void cutOnion();
    void hopIntoPieceBowl(Vegetable& vegetable, double delay);
    Action fillPieceBowl(Vegetable& vegetable);
    void clearCutPieces();

    // frying.cpp
    void touchFrying(Vec2 touch);
    void dragFrying(Vec2 touch);
    void releaseFrying();
    void oilThePan();
    void touchBowls(Vec2 touch);
    void dragBowls(Vec2 touch);
    void releaseBowls();
    void tipBowl(Vegetable& vegetable, const Spots& targets, Departure departure);
    void pourIntoPan(Vegetable& vegetable, Departure departure);
    void pourOnDough(Vegetable& vegetable, const Spots& targets, Departure departure);
    void startFrying();

    // scooping.cpp
    void touchNet(Vec2 touch);
    void dragNet(Vec2 touch);
    void releaseNet();
    void catchPieces(Vegetable& vegetable);
    void carryPieces(Vegetable& vegetable);
    void tipNet(Vegetable& vegetable);
    void clearScoopedPieces();
    void changeToTray();

    // baking.cpp
    void touchOven(Vec2 touch);
    void dragTray(Vec2 touch);
    void releaseTray();
    std::array<Sprite*, 4> toppings() const;
    void putTray(Vec2 place);
    void slideTray(Vec2 place, const Action& onLanding);
    void scaleTray(double scale);
    void changeToOven();
    bool swingsDoor(Door from, Door to, Vec2 touch);
    void putTrayIn();
    void bake();
    void takeTrayOut();

    // serving.cpp
    void touchServing(Vec2 touch);
    void dragCake(Vec2 touch);
    void releaseCake();
    void plateCake();
    void showTopButtons(bool visible);

    Vegetable* inPieceBowl = nullptr;  ///< The one that last went into it.
    LoopSound loopSound;
    SoundId workSound = 0;  ///< The mixer's whirr or the pan's hiss, which may be cut short.
    Vec2 praisePoint;
    Timer toolEndParticle{*this, [this] { stepBurst(*this, praisePoint, "beautiful.mp3"); }};
    Timer celebration{*this, [this] { ViewEndParticle(*this); }};
};

}  // namespace zembrolia

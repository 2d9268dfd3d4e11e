/*
 * Holds the whole level in one layer, whose methods are grouped by source file and share its
 * sprites, states and counters. Touch handlers advance a state member and start actions, and the
 * callbacks ending those actions arm the next thing or call toolCome and toolGo. Sprites and
 * counters are handed on from step to step, so a step must leave them as the next expects.
 * Numbered arrays are indexed from 1.
 */
#pragma once

#include "recipes/common/guide_hand.h"
#include "recipes/common/kitchen.h"
#include "recipes/common/plate_choice.h"
#include "recipes/common/step_burst.h"
#include "recipes/common/tool_states.h"

namespace zembrolia {

/// Level 4, fried meat dumplings. The child makes a dough and a filling, rolls the dough and stamps
/// it into rounds, folds three dumplings, fries seven and picks a plate. There is no step counter:
/// each tool has a state of its own, and is armed by the end of the step before.
class pelmeni : public Layer, public QuenvoRewardListener {
public:
    static ScenePtr createScene() { return sceneOf<pelmeni>(); }
    pelmeni();

    // Loading an advert changes nothing in the level; the coins and plates are touched only once
    // the reward is earned.
    void onRewardAdLoaded() override {}
    void onRewardAdFailedToLoad() override {}
    // Relies on the constructor having filled both optionals, as they are used without a check.
    void onUserEarnedReward() override { grantReward(*coins, plates->plateThumbs); }

    static constexpr int kCloves = 6;
    // Must not be less than kFried, because the dumplings are the first rounds of this array.
    static constexpr int kRounds = 8;
    // The child folds rounds 1 to 3; changeToStove gives the remaining rounds the finished
    // picture, which is how three folded dumplings become seven to fry.
    static constexpr int kFolded = 3;
    // Also the length of the tables of places in the pan and on the plate, which must grow with
    // it.
    static constexpr int kFried = 7;

    /// Something to drag. The knife and the rolling pin then stay on the food and are tapped.
    enum class Tool {
        // Zero, so the states below, initialised with empty braces, begin as Away.
        Away = 0,
        Armed = 1,
        Held = 2,
        Busy = 3,
        AwaitTap = 4,
        Working = 5,
        // Shares the value 4 with AwaitTap, so the two cannot be told apart or be separate cases
        // of one switch. It ends the stirring: the mix tool is no longer Held, and further drags
        // do nothing.
        Stirred = 4,
        Returning = 100
    };
    /// Something to tap. The mixer's lid and switch are tapped twice.
    enum class Tap { Away = 0, Armed = 1, Tapped = 2, ArmedAgain = 3, TappedAgain = 4 };
    enum class Knead { NotYet = 0, First = 1, Second = 2, Third = 3, Done = 4 };
    // Armed sticks lie ready, Empty ones follow the finger, and Loaded ones carry a dumpling.
    // LayingDown lasts 0.4 seconds after a dumpling is put down, except after the last, when it
    // stays and blocks another pick-up. Returning blocks a grab while the empty sticks fly home.
    enum class Sticks { Away = 0, Armed = 1, Empty = 2, Loaded = 3, LayingDown = 5, Returning = 10 };

    Tool flourState{}, eggState{}, saltState{}, waterState{}, workPlateState{};
    Tap eggCrackState{};
    Knead kneadState{};
    Tool knifeState{}, mixerPlateState{}, meatState{}, sauceState{}, fillingSaltState{}, pepperState{}, mixToolState{};
    Tap garlicHandState{}, cloveState{}, mixerLidState{}, mixerSwitchState{}, meatButtonState{};
    Tool doughKnifeState{}, rollingPinState{}, cutterState{}, spoonState{};
    // fillingState lets a round be chosen from the stack, and roundTapState lets the chosen one be
    // folded.
    Tap doughPieceState{}, roundsState{}, fillingState{}, roundTapState{};
    Tool oilState{};
    // dumplingState stays Armed while the seven dumplings are dropped in one by one, and fry ends
    // it.
    Tap stoveState{}, dumplingState{};
    Sticks chopstickState{};

    // Its starting value belongs to the step: folding begins at 2, while dropping dumplings in and
    // lifting them out begin at 0. Whoever opens or closes a step has to set it.
    int repeatCount = 0;  ///< Of eggs, cuts, cloves, rolls, rounds, folds or dumplings: whatever the step repeats.
    int heldEgg = 0;
    // Stays 0, which is no round, until layOutRound sets it; test roundTapState before using it as
    // an index.
    int fillingIndex = 0;     ///< The round being filled and folded.
    // Set at the moment the sticks become Loaded, and has a meaning only from then on.
    int chopstickTarget = 0;  ///< The dumpling in the chopsticks.

    /// Cloves, rounds and dumplings are marked by being turned a little.
    static bool isTaken(const Node* piece) { return piece->rotation() != 0; }
    // True from First to Third, and false both before kneading has begun and after it is done.
    bool isKneading() const { return kneadState != Knead::NotYet && kneadState != Knead::Done; }

    // Dough.
    Sprite *workPlate, *flourPour, *doughMass, *kneadArrow, *flourShadow, *flourBag, *eggCrack;
    Numbered<Sprite*, 2> eggWhites, eggShadows, eggs;
    // A thumb is the picture of a tool at rest and a tool is the picture in the hand; when one is
    // put back, the tool is hidden and the thumb shown.
    Sprite *saltThumb, *saltTool, *waterJugThumb, *waterJugTool;
    Particles *flourDust, *saltParticle, *waterParticle;
    // Onion and garlic.
    Sprite *choppingBoard, *onion, *knife, *garlic, *garlicHand;
    Numbered<Sprite*, 5> onionPieces;
    Numbered<Sprite*, kCloves> garlicCloves, cloveShadows;
    // The two machines.
    Layer* mixerLayer;
    Numbered<Sprite*, 4> mixerParts;
    // The meat stays in use as the mince in the bowl, where it is salted, peppered and stirred.
    Sprite *onionGarlicMix, *mixerSwitch, *meatMachine, *meatMachineFront, *meatMachineButton, *meat;
    // Filling.
    Sprite *mixBowlShadow, *mixBowl, *sauceBowlThumb, *sauceBowl, *pepperThumb, *pepperTool, *mixToolThumb, *mixTool;
    Particles *sauceParticle, *pepperParticle;
    // One bar serves both stirring and frying. It is hidden by scale 0, and fry moves it to a
    // place of its own.
    Sprite* progressBack;
    ProgressBar* progressBar;
    // Shaping. The rounds become the dumplings.
    Sprite *rolledSheet, *rollingPinShadow, *rollingPin, *roundCutter, *fillingSpoon;
    Numbered<Sprite*, 3> doughPieces;
    Numbered<Sprite*, kRounds> roundMarks, doughRounds;
    // One for each folded round, under the same number, and seen only while the filling drops.
    Numbered<Sprite*, kFolded> fillingPortions;
    // Frying.
    Sprite *stove, *pan, *stoveFire, *panOil, *oilFry, *stoveButton, *oilShadow, *oilThumb, *oilPour, *chopstickThumb;
    Numbered<Sprite*, 9> oilBubbles;
    Numbered<Sprite*, 2> chopsticks;
    Particles *steamParticle, *oilParticle;
    // Plates, and over it all.
    Sprite *servingPlate, *whiteFlash, *touchFollower;
    // Optional because these helpers are made in the constructor's body, some of them from sprites
    // that must exist first. After that they are used without being tested.
    std::optional<PlateChoice> plates;
    std::optional<CoinDisplay> coins;
    std::optional<GuideHand> hand;
    std::optional<CornerButtons> corners;
    std::optional<WatchVideoPopup> watchVideoPopup;

    // Since numbering starts at 1, index 4 in the next accessor is the last of the four parts.
    Sprite* mixerGlass() const { return mixerParts[2]; }
    Sprite* mixerLid() const { return mixerParts[4]; }
    /// The piece of dough that is rolled out.
    Sprite* middlePiece() const { return doughPieces[2]; }
    // A view into doughRounds rather than a copy: rounds 1 to 7, leaving out the eighth.
    std::span<Sprite* const> dumplings() const { return doughRounds.range(1, kFried); }

private:
    // Tells toolCome what to bring. The constructor asks for Flour, and later steps ask for theirs
    // when their last action has run or a timer is up.
    enum class Arrival {
        Flour = 1,
        Eggs,
        Salt,
        Water,
        DoughPlate,
        Onion,
        Garlic,
        Mixer,
        Sauce,
        FillingSalt,
        Pepper,
        MixTool,
        DoughLog,
        RollingPin,
        Cutter,
        StackPlate,
        Filling,
        Oil,
        Dumplings,
        Chopsticks,
    };
    // Tells toolGo whose part is over, and is passed from the last callback of a tool's action.
    // Not every arrival has a match here: the chopsticks, for one, end in changeToPlates.
    enum class Departure {
        Flour = 1,
        Salt,
        Water,
        Dough,
        OnionKnife,
        MixerPlate,
        Sauce,
        FillingSalt,
        Pepper,
        MixTool,
        DoughKnife,
        RollingPin,
        Cutter,
        // The value is set by hand, so 14 stands for nothing.
        Oil = 15,
    };
    // The gesture to demonstrate. A hint is asked for when a step opens and again when the child
    // lets go too early.
    enum class Hint {
        ToolToMiddle = 1,
        Egg,
        KneadLeft,
        KneadRight,
        DoughToPlate,
        KnifeToFood,
        GarlicHand,
        Clove,
        LidOff,
        LidOn,
        PlateToMixer,
        MixerSwitch,
        MeatToMachine,
        MeatButton,
        MiddlePiece,
        PinToDough,
        RollingPin,
        CutterToDough,
        Round,
        Stack,
        SpoonToRound,
        Fold,
        OilToPan,
        StoveButton,
        Dumpling,
    };

    // Where things rest while they are in use.
    static constexpr Vec2 kMiddle{525, 353};
    // Shared by the salt, pepper and mix tools, which returnTool and putAway send here.
    static constexpr Vec2 kToolHome{886, 113};
    static constexpr Vec2 kFlourBag{857, 163};
    static constexpr Numbered<Vec2, 2> kEggs{{{{943, 96}, {794, 96}}}};
    static constexpr Vec2 kKnife{936, 139};
    static constexpr Vec2 kPlateByBoard{122, 120};
    static constexpr Numbered<Vec2, 4> kMixerParts{{{{624, 367}, {622, 348}, {623, 347}, {623, 482}}}};
    static constexpr Vec2 kMixerSwitch{622, 185};
    static constexpr Vec2 kMeat{218, 254};
    static constexpr Vec2 kSauceBowl{904, 113};
    // Kept apart from the bowl's place because the sauce is a separate sprite; the difference
    // between the two is its offset while the bowl is dragged.
    static constexpr Vec2 kSauce{907, 139};
    static constexpr Vec2 kSprinkle{655, 572};
    static constexpr Vec2 kPlateAtLeft{153, 313};
    static constexpr Vec2 kFlouredPatch{511, 300};
    static constexpr Vec2 kRollingPin{800, 106};
    static constexpr Vec2 kCutter{913, 152};
    static constexpr Vec2 kSpoon{912, 193};
    static constexpr Vec2 kPortion{529, 493};
    static constexpr Vec2 kOil{109, 113};
    static constexpr Vec2 kChopsticks{171, 370};
    // With the first stick at rest at (171, 370), the second lies at (221, 270).
    static constexpr Vec2 kSecondStick{50, -100};  ///< From the first.
    // Indexed by the dumpling's own number, so its place on the plate does not depend on the order
    // of lifting.
    static constexpr Numbered<Vec2, kFried> kDumplingsOnPlate{
        {{{129, 256}, {251, 259}, {92, 200}, {197, 202}, {302, 204}, {143, 154}, {241, 157}}}};
    /// Where eggs, shakers, jug and sauce must be brought.
    static constexpr Rect kOverMiddle{562, 479, 100, 100};

    // Keeps the height, so a move to or from the resting place is level: (857, 163) gives (1500,
    // 163).
    static constexpr Vec2 offRight(Vec2 place) { return {1500, place.y}; }
    static constexpr Vec2 offLeft(Vec2 place) { return {-200, place.y}; }

    // dumplings.cpp
    void touchBegan(Vec2 touch) override;
    void touchMoved(Vec2 touch) override;
    void touchEnded(Vec2 touch) override;
    void touchPlates(Vec2 touch);
    bool taps(Tap& state, const Node* node, Vec2 touch, Tap armed = Tap::Armed);
    void returnTool(Tool& state, Node* thumb, Node* tool);
    Action putAway(Departure departure);
    void toolEndParticle(Vec2 at) { stepBurst(*this, at); }

    // layout.cpp
    void buildMixer();
    void buildDough();
    void buildChopping();
    void buildFilling();
    void buildShaping();
    void buildFrying();

    // tools.cpp
    void toolCome(Arrival arrival);
    // Called when a tool's closing action has finished, so the tool is already out of the way.
    void toolGo(Departure departure);
    void bringOnion();
    void bringDoughLog();
    void bringFilling();
    void bringDumplings();
    void bringChopsticks();
    void handoneway(Hint hint);

    // dough.cpp
    void touchDough(Vec2 touch);
    void dragDough(Vec2 touch);
    void releaseDough();
    void pourFlour();
    void layEgg();
    void crackEgg();
    void pourWater();
    void knead(Vec2 touch);
    void kneadOnce(int firstFrame, Knead next, Hint hint);
    void finishKneading();

    // chopping.cpp
    void touchChopping(Vec2 touch);
    void dragKnife(Vec2 touch);
    void releaseKnife();
    void chop(Vec2 at, double depth = 20);
    Action knifeFalls(const Action& cut, const Action& whenRaised);
    Action layKnifeDown(Departure departure);
    void trimOnion();
    void sliceOnion();
    void crushGarlic();
    void takeClove(int number);
    void cutFirstPiece();
    void cutOtherPieces();
    Action freePiece(int number, Vec2 onPlate);

    // machines.cpp
    void touchMachines(Vec2 touch);
    void dragToMachines(Vec2 touch);
    void releaseAtMachines();
    std::vector<Sprite*> plateLoad() const;
    void tipPlate();
    void startMixer();
    void stopMixer();
    void minceMeat();

    // filling.cpp
    void touchFilling(Vec2 touch);
    void dragFilling(Vec2 touch);
    void releaseFilling();
    void pourSauce();
    Action shake(Node* shaker, Node* grains, const Node* food);
    void shakeSalt(const Node* food, Departure departure);
    void shakePepper();
    void stir(Vec2 touch);
    void stopStirring();
    void finishStirring();
    void showProgress();
    void clearProgress();

    // rounds.cpp
    void touchRounds(Vec2 touch);
    void dragRounds(Vec2 touch);
    void releaseRounds();
    void placeMiddlePiece();
    void rollDough();
    void awaitRoll();
    void dragCutter(Vec2 touch);
    void stamp(int mark);
    void stackRound(Sprite* round);
    void carryStackOff();

    // folding.cpp
    void touchFolding(Vec2 touch);
    void dragSpoon(Vec2 touch);
    void releaseSpoon();
    void layOutRound(int number);
    void fillRound();
    void foldRound();
    void changeToStove();

    // frying.cpp
    void touchFrying(Vec2 touch);
    void dragFrying(Vec2 touch);
    void releaseFrying();
    void pourOil();
    void lightStove();
    void dropInPan(int number);
    void fry();
    void takeChopsticks();
    void holdChopsticks(Vec2 touch, Vec2 reach);
    void reachForDumpling(Vec2 touch);
    void carryDumpling(Vec2 touch);
    void snapChopsticks(int times);
    void changeToPlates();

    // The pouring and shaking steps share this one loop, so each of them must stop it before
    // another starts it.
    LoopSound loopSound;
    // Kept from the latest play call so that stopStirring can cut the sound short.
    SoundId stirSound = 0;
    // Started when the plate choice reports Done.
    Timer celebration{*this, [this] { ViewEndParticle(*this); }};
};

}  // namespace zembrolia

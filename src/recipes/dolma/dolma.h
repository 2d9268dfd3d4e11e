/*
 * Holds the whole dish as one state machine, whose state is `step`. Touches and finished
 * animations move it forward: a thing slides in and its waiting step opens, the child's gesture
 * runs the work for that step, and the work offers the next thing. Drags and knife cuts are
 * described in two tables, `tools` and `cuts`, while taps, stirring, batches and plates have
 * checks of their own. The scene's sprites are shared by the methods through plain pointers, which
 * the constructor must fill before the tables are made.
 */
#pragma once

#include "recipes/common/kitchen.h"

namespace zembrolia {

/// Level 9, stuffed vine leaves. The child chops and minces, fries and seasons the filling, washes
/// four leaves, rolls them up, simmers the rolls and picks a plate.
class DolmaRecipe : public Layer, public QuenvoRewardListener {
public:
    static ScenePtr createScene() { return sceneOf<DolmaRecipe>(); }
    DolmaRecipe();

    void onRewardAdLoaded() override {}
    void onRewardAdFailedToLoad() override {}
    // Both optionals are dereferenced unchecked, so they must be filled before a video can be
    // offered.
    void onUserEarnedReward() override { grantReward(*coins, *plateThumbs); }

    // Sizes the batches and the tables of places alike. A change needs new coordinates in each of
    // those tables.
    static constexpr int kRolls = 4;
    static constexpr int kPiecesInBowl = 15;
    using Batch = Numbered<Sprite*, kRolls>;

    /// While the child holds what a step has waited for, `step` is one higher: see `holding`.
    enum class Step {
        // A step that is held takes two numbers, one for waiting and one for in the hand: the
        // tomato waits at 0, is held at 1, and its slicing waits at 2. A new step must leave that
        // gap.
        AwaitTomato = 0,
        AwaitTomatoSlicing = 2,
        AwaitTomatoDicing = 4,
        AwaitOnion = 6,
        AwaitOnionSlicing = 8,
        AwaitOnionDicing = 10,
        AwaitLeek = 12,
        AwaitLeekSlicing = 14,
        AwaitMeat = 16,
        AwaitMeatSlicing = 18,
        AwaitMeatBowl = 20,
        // A tap is over at once and has no held state, so the next step follows directly at 23.
        AwaitMincerButton = 22,
        AwaitLemon = 23,
        AwaitKnob = 25,
        AwaitOil = 26,
        AwaitOnionBowl = 28,
        AwaitTomatoBowl = 30,
        AwaitLeekBowl = 32,
        AwaitRice = 34,
        AwaitRiceChopsticks = 36,
        // Entered when the chopsticks reach the pan. It is a state between moves too, so lifting
        // the finger only pauses the stirring.
        StirRice = 38,
        AwaitJuice = 39,
        AwaitMince = 41,
        AwaitMinceChopsticks = 43,
        StirMince = 45,
        AwaitSalt = 46,
        AwaitPepper = 48,
        AwaitKetchup = 50,
        AwaitFillingChopsticks = 52,
        StirFilling = 54,
        AwaitJug = 56,
        AwaitDirtyLeaf = 58,
        AwaitLeafTongs = 60,
        // The tongs have three states: waiting at 60, empty in the hand at 61, and full at 62.
        // Setting a load down goes back to 61, so the child can fetch the next without letting go.
        CarryLeaves = 62,
        AwaitSpoon = 64,
        AwaitHandle = 66,
        AwaitLining = 68,
        AwaitRawDolma = 70,
        AwaitDolmaTongs = 72,
        CarryDolmas = 74,
        // Waits for taps on the plate panel, so it needs no held number.
        AwaitPlate = 75,
        Serving = 76,
        // Far above the numbered steps, and one more than it is no step either, so no gesture
        // bound to a step answers while it is set. The work in progress must replace it in the
        // end.
        Busy = 1000,
        TippingMince = 10000,
    };
    // Only for steps with a free number after them. `AwaitOil` gives 27, which is free, but
    // `StirRice` would give 39, which is `AwaitJuice`.
    static constexpr Step holding(Step waiting) { return Step{static_cast<int>(waiting) + 1}; }

    /// The knob's second turn, which lights the stove for the water.
    enum class Knob { NotYet = 0, Armed = 1, Turned = 1000 };
    /// How far a leaf or a roll has come. It is kept in the sprite's opacity.
    enum class Mark { Free = 255, Taken = 254, Plated = 253 };
    // Works only while the opacity is exactly 255, 254 or 253, which look alike on the screen.
    // Fading a leaf or a roll would destroy its mark; a fully opaque one counts as `Free`.
    static Mark markOf(const Node* food) { return Mark{food->opacity()}; }

    Step step = Step::AwaitTomato;
    // Kept apart from `step` because the second turn of the knob may come while the recipe waits
    // for something else.
    Knob knobState = Knob::NotYet;
    // Shared by different kinds of step, so it has to start again from zero for each of them.
    int repeatCount = 0;  ///< The cuts, stirring moves, leaves or rolls of the present step.
    int rollCount = 0;

    // While this holds, moves go to `stir` and lifting the finger goes to `pauseStirring`; the
    // chopsticks' entry in `tools` no longer matches.
    bool isStirring() const { return step == Step::StirRice || step == Step::StirMince || step == Step::StirFilling; }

    // Unseen.
    Sprite *touchFollower, *boardHitBox, *machineHitBox, *panHitBox, *rollerHitBox;
    // Chopping.
    Sprite *choppingBoard, *tomato, *onion, *leek, *meat, *knifeOne, *knifeTwo;
    // One pair for each direction, used again for each food. Whoever needs them elsewhere moves
    // them first.
    Numbered<Sprite*, 2> horizontalCutLines, verticalCutLines;
    // Read by the stage names in chopping.cpp, so the order of the sprites matters, here as for
    // the onion and the leek.
    Numbered<Sprite*, 10> tomatoCutStages;
    Numbered<Sprite*, 9> onionCutStages;
    Numbered<Sprite*, 6> leekSlices;
    // Shown all at once, since the meat is cut through in one go.
    Numbered<Sprite*, 3> meatCuts;
    // The mincer and the lemon.
    Sprite *meatMachine, *meatMachineFront, *machineButton, *machineButtonPressed;
    Sprite *meatPiecesThumb, *meatPiecesHeld, *meatPiecesFalling, *greenBowl;
    Sprite *piecesPlate, *mincedMeat, *mincedMeatPlate;
    // `lemonSqueezer` later becomes the thumb for the juice, with `squeezerPress` as its held
    // twin.
    Sprite *lemonThumb, *lemonHeld, *lemonSqueezer, *squeezerPress;
    Numbered<Sprite*, 3> lemonDrops;
    // The stove and what is in the frying pan.
    Sprite *stove, *stoveKnobOff, *stoveKnobOn, *stoveFire, *pan, *panFront, *oilSpread, *oilShine;
    Numbered<Sprite*, 3> oilBubbles, oilSmallBubbles;
    Numbered<Sprite*, kPiecesInBowl> onionPieces, tomatoPieces, leekPieces;
    Sprite *panOnion, *panTomato, *panLeek, *panOnionFried, *panTomatoFried, *panLeekFried;
    Sprite *panRiceGrains, *panRice, *panMeat, *panMeatRice, *ketchupSpread;
    Particles *steamParticle, *oilParticle, *saltParticle, *pepperParticle, *waterParticle;
    // What goes into the pan: a thumb waits at the side, and its held twin is carried.
    Sprite *oilThumb, *oilHeld, *onionBowlThumb, *onionBowlHeld, *tomatoBowlThumb, *tomatoBowlHeld;
    // For the drag, `riceBowlFull` is the held twin of the thumb, not `riceBowlHeld`.
    Sprite *leekBowlThumb, *leekBowlHeld, *riceBowlThumb, *riceBowlFull, *riceBowlHeld;
    Sprite *mincedMeatThumb, *mincedMeatHeld, *mincedMeatPlateEmpty, *saltThumb, *saltHeld, *pepperThumb, *pepperHeld;
    // While being dragged to the pan, `chopsticksThumb` is its own twin; `chopsticksHeld` has no
    // part in that.
    Sprite *ketchupThumb, *ketchupHeld, *chopsticksThumb, *chopsticksHeld, *waterJugThumb, *waterJugHeld;
    Sprite* progressBack;
    ProgressBar* progressBar;
    // The pan of water, the leaves and the rolls.
    Sprite *dolmaPan, *dolmaPanFront, *panWater, *panWaterShine, *panKnob, *dolmaPlate;
    // `moveTongs` moves all three pictures of the tongs at once, so that swapping one for another
    // causes no jump. The tips are felt by `touchFollower`, at (425, 335) for a finger at (500,
    // 400).
    Sprite *tongs, *tongsClosed, *tongsWithDolma, *leafStackThumb, *panLeafLining;
    Sprite *leafRoller, *leafRollerTop, *rollerHandle, *rollerLeaf, *rollerFilling, *rollingDolma;
    Sprite *fillingBowlThumb, *spoonThumb, *spoonHeld;
    // The hand takes `dirtyLeaves` and `trayDolmas` to the water; the tongs take `cleanLeaves` and
    // `cookedDolmas` out. Each batch has marks of its own.
    Batch dirtyLeaves, cleanLeaves, rolledDolmas, trayDolmas, cookedDolmas;
    // Plates.
    Sprite *sidePanel, *pageUpButton, *pageDownButton, *doneButton, *servingPlate;
    // Optional because it needs the layer as its parent and so cannot be made before the
    // constructor's body runs.
    std::optional<PlateThumbs> plateThumbs;
    // Over it all.
    Sprite *whiteFlash, *hintHand;
    std::optional<CoinDisplay> coins;
    std::optional<CornerButtons> corners;
    // Must be built in place with `emplace`, since its buttons remember its address. It also holds
    // a reference to this recipe as listener, which is sound because it is a member and dies with
    // it.
    std::optional<WatchVideoPopup> watchVideoPopup;

private:
    // Names what `toolIN` can bring. An arrival alone does not open a step: `offer` takes the step
    // and the hint along with it, and a direct call must see to both.
    enum class Arrival {
        Tomato = 1,
        SlicingKnife,
        DicingKnife,
        Onion,
        Leek,
        Meat,
        MeatBowl,
        MincePlate,
        Lemon,
        Oil,
        OnionBowl,
        TomatoBowl,
        LeekBowl,
        Rice,
        Chopsticks,
        Juice,
        Mince,
        Salt,
        Pepper,
        Ketchup,
        Jug,
        DirtyLeaves,
        LeafAndFilling,
        RollPlate,
        Lining,
        RawDolmas,
        DolmaTongs
    };
    // Names what `toolOUT` takes away. Fewer things are listed than under `Arrival`, as some are
    // simply hidden in place, like the food on the board.
    enum class Departure {
        SlicingKnife = 1,
        DicingKnife,
        GreenBowl,
        Oil,
        Salt,
        Pepper,
        Ketchup,
        Jug,
        LiningPlate,
        RiceBowl,
        Juice
    };
    // One hint may serve several steps: `FoodToBoard` covers all four foods, and `ToPan` the pan's
    // bowls and bottles as well as the leaves and rolls. The numbers have gaps, so they cannot be
    // counted through.
    enum class Hint {
        FoodToBoard = 1,
        Slice,
        Dice,
        MeatToMincer,
        LemonToSqueezer,
        ToPan,
        ChopsticksToPan,
        TongsToLeaves,
        SpoonToLeaf = 10,
        TongsToDolmas = 12
    };
    enum class Pointer { MincerButton = 1, Knob, Handle };

    /// Something that is dragged from the side of the screen onto a target.
    struct Tool {
        // The tool can be taken only in this step and is dragged in the one after it. A tool let
        // go too early returns here.
        Step waiting;
        Sprite* thumb;
        Sprite* held;  ///< The thumb itself, where it has no twin.
        // Tested on each move against the held sprite, not against the finger, so a large sprite
        // arrives early.
        const Sprite* target;
        Vec2 home;  ///< Where it flies when it is let go too soon.
        Hint hint;
        // Called once on arrival, with the step already `Busy`. It must lead to a next step, at
        // once or after its animation.
        std::function<void()> use;
        // Used only where thumb and held are the same sprite; a twin is hidden at home and needs
        // no scale.
        double restScale = 1;
    };
    /// One knife's work on one food. Slicing is along upright lines, dicing along level ones.
    struct Cut {
        // Stays the same for both cuts of a food, so this entry serves twice.
        Step waiting;
        Sprite* knife;
        Vec2 blade;  ///< From the finger.
        // Does the cut. Where a food takes two, the method finds out for itself which one it is.
        std::function<void()> make;
    };
    using Places = Numbered<Vec2, kRolls>;
    using PanPoints = Numbered<Vec2, kPiecesInBowl>;

    // Where things rest while they wait for the child.
    static constexpr Vec2 kTomato{124, 140};
    // The leek and the meat return here too when they are let go.
    static constexpr Vec2 kOnion{119, 105};
    static constexpr Vec2 kLeek{137, 109};
    static constexpr Vec2 kMeat{134, 93};
    static constexpr Vec2 kKnife{88, 151};
    static constexpr Vec2 kMeatBowl{870, 222};
    static constexpr Vec2 kMincePlate{185, 213};
    // The oil bottle, too, flies back to this place when it is let go.
    static constexpr Vec2 kLemon{861, 145};
    static constexpr Vec2 kOil{942, 156};
    // Shared by the onion, tomato, leek and rice bowls, which come one at a time.
    static constexpr Vec2 kBowl{887, 130};
    static constexpr Vec2 kChopsticks{935, 222};
    // The minced meat flies back here as well as the squeezer.
    static constexpr Vec2 kJuice{926, 98};
    static constexpr Vec2 kShaker{940, 140};
    static constexpr Vec2 kKetchup{943, 162};
    static constexpr Vec2 kJug{939, 112};
    static constexpr Vec2 kSidePlate{896, 103};
    // The same for the leaves and for the rolls.
    static constexpr Vec2 kTongs{567, 606};
    static constexpr Vec2 kFillingBowl{893, 116};
    static constexpr Vec2 kSpoon{923, 264};
    static constexpr Vec2 kHandle{813, 412};
    // Where things are while they are in use.
    static constexpr Vec2 kPanMiddle{512, 327};
    static constexpr Vec2 kOnionInPan{503, 327};
    static constexpr Vec2 kTomatoInPan{522, 330};
    static constexpr Vec2 kLeekInPan{543, 332};
    static constexpr Vec2 kBowlOverPan{658, 487};
    // First control point of the curve into the water, which lifts the food over the rim instead
    // of straight through it.
    static constexpr Vec2 kAbovePan{608, 547};
    static constexpr Vec2 kJuiceSpout{498, 386};
    static constexpr Vec2 kLeafOnRoller{567, 402};
    static constexpr Vec2 kFillingOnLeaf{544, 402};
    static constexpr Vec2 kRollStart{530, 418};
    static constexpr Vec2 kLid{513, 372};
    static constexpr Places kLeavesOnPlate{{{{878, 99}, {908, 97}, {934, 105}, {864, 105}}}};
    // Matched by number with the places on the plate: the first leaf goes from (878, 99) to (521,
    // 260). A leaf caught again in the water flies back to this point.
    static constexpr Places kLeavesInWater{{{{521, 260}, {361, 321}, {650, 331}, {497, 358}}}};
    static constexpr Places kDolmasOnPlate{{{{816, 111}, {867, 145}, {958, 118}, {903, 90}}}};
    static constexpr Places kDolmasInWater{{{{383, 301}, {512, 250}, {502, 372}, {633, 307}}}};

    // Moves a place out of sight at the same height: (124, 140) becomes (-876, 140). Sliding back
    // is then purely sideways.
    static constexpr Vec2 offLeft(Vec2 place) { return place - Vec2{1000, 0}; }
    static constexpr Vec2 offRight(Vec2 place) { return place + Vec2{1000, 0}; }
    // `sendHome` waits 0.6 on the strength of this 0.5; lengthen one and the other must follow.
    static Action slideTo(Vec2 place) { return glideTo(place, 0.5); }
    // Writes the opacity that `markOf` reads, so it must be the last to touch it.
    static void mark(Node* food, Mark mark) { food->setOpacity(static_cast<int>(mark)); }
    static void showAll(std::initializer_list<Node*> nodes) { setAllVisible(nodes, true); }
    static void hideAll(std::initializer_list<Node*> nodes) { setAllVisible(nodes, false); }

    // dolma.cpp
    void touchBegan(Vec2 touch) override;
    void touchMoved(Vec2 touch) override;
    void touchEnded(Vec2 touch) override;

    // layout.cpp
    void buildChopping();
    void buildMincerAndLemon();
    void buildFrying();
    void buildSeasoning();
    void buildLeavesAndRolls();
    void buildPlates();
    void buildStirBar();
    void buildFallingPieces();

    // tools.cpp
    void toolIN(Arrival arrival);
    void toolOUT(Departure departure);
    // Returns an action instead of acting at once, so that it can stand last in a sequence. After
    // the onion is diced it brings the leek, with the hint for the board and `AwaitLeek`.
    Action offer(Arrival arrival, Hint hint, Step waiting);

    // guides.cpp
    void handoneway(Hint hint);
    void handoneway1(Vec2 from, Vec2 to);
    Vec2 towardsSecondLine(const Sprite* knife) const;
    void arrowjump(Pointer pointer);
    void handHide();
    void particleTouch(const Node* at);
    // Inside the class this name hides any free function called the same, so a call without a
    // qualifier comes here.
    void appreciate_sound();
    void praiseAfter(double seconds) { praiseTimer.once(seconds); }
    // For use inside a sequence or with `after`, whereas `praiseAfter` goes through the timer.
    Action praise(double delay = 0.5);
    Action flash();

    // carrying.cpp
    void listTools();
    // Also used for leaves, rolls and tongs, which are not in `tools`, so it must not rely on a
    // tool entry.
    void pickUp(Node* node);
    void takeTool(const Tool& tool, Vec2 touch);
    void dragTool(const Tool& tool, Vec2 touch);
    void releaseTool(const Tool& tool);
    void letGo(Hint hint);
    void sendHome(Node* node, Vec2 home, Hint hint, Step waiting);

    // knives.cpp
    void listCuts();
    Sprite* nextLine(const Sprite* knife) const;
    void takeKnife(const Cut& cut);
    void dragKnife(const Cut& cut, Vec2 touch);
    void releaseKnife(const Cut& cut);
    void layDown(Sprite* knife, double scale = 0.5);
    Action chopping(const Sprite* knife, const Sprite* line, int strokes) const;
    // True for the first cut, after which the caller shows half the result and gives the knife
    // back; false for the second, which ends the step. The caller must ask once per cut and act on
    // the answer.
    [[nodiscard]] bool chopFirstOfTwo(Sprite* knife);
    // `waiting` is the step just worked on, not the next one, since this is called between the two
    // cuts of a food.
    void restKnife(Sprite* knife, double delay, Step waiting, double scale = 0.5);

    // chopping.cpp
    void onBoard(Sprite* food, Step waiting);
    void placeTomato();
    void placeLeek();
    void placeMeat();
    void sliceTomato();
    void diceTomato();
    void sliceOnion();
    void diceOnion();
    void sliceLeek();
    void clearBoard(Departure knife, std::span<Sprite* const> pieces, Arrival food, Step waiting);
    void sliceMeat();

    // mincing.cpp
    void fillMincer();
    void startMincer();
    void squeezeLemon();

    // frying.cpp
    void turnKnob(Arrival arrival, Step waiting);
    void lightFire(double secondsPerFrame);
    void pourOil();
    void heatOil();
    // Pieces and points are matched by number, which is why both have the length `kPiecesInBowl`.
    void tipOut(Sprite* bowl, const Numbered<Sprite*, kPiecesInBowl>& pieces, const PanPoints& panPoints,
                Sprite* inPan);
    void addOnion();
    void addTomato();
    void addLeek();
    void fryVegetables();
    void addRice();
    static Action sizzleAt(Vec2 place);

    // stirring.cpp
    void dipChopsticks(Step stirring);
    Sprite* stirredFood() const;
    Action stirFrames() const;
    void stir(Vec2 touch);
    void stopStirring();
    void pauseStirring();
    void finishStirring();
    void changePans();

    // seasoning.cpp
    void addJuice();
    void addMince();
    void shake(Sprite* shaker, Vec2 place, Particles* grains, Departure departure, double praiseDelay);
    void addSalt();
    void addPepper();
    void addKetchup();

    // batches.cpp
    void takeFromBatch(const Batch& batch, const Places& onPlate, const Places& inWater, Vec2 touch);
    // A leaf that is already wet still follows the finger, but its mark is no longer `Free`, so it
    // cannot count twice.
    [[nodiscard]] bool dragToWater(Vec2 touch);
    void moveTongs(Vec2 touch);
    // Asks whether the tips touch the food. On success the mark becomes `Taken`, which
    // `carryToPlate` later looks for.
    [[nodiscard]] bool grip(Sprite* food, Sprite* fullTongs, Vec2 onPlate);
    // Every `Taken` food of the batch is set down, so one trip may bring several. The step goes
    // back to empty tongs even after the last one, so on true the caller must move on itself.
    [[nodiscard]] bool carryToPlate(const Batch& batch, Sprite* fullTongs, Step waiting, Vec2 touch);

    // washing.cpp
    void relightStove();
    void pourWater();
    void washLeaf();
    void gripLeaves(Vec2 touch);
    void finishWashing();

    // rolling.cpp
    void loadRoller();
    void fillLeaf();
    void rollUp();
    void finishRolling();

    // simmering.cpp
    void linePan();
    void sinkDolma();
    void simmer();
    void gripDolmas(Vec2 touch);
    void finishSimmering();
    void clearStove();

    // plates.cpp
    void bringPlates();
    void showPlatePage(bool isFirst);
    [[nodiscard]] bool touchPlatePanel(Vec2 touch);
    void servePlate(int plate);
    void finishDish();

    // Filled once by `listTools`. A tool flying home is remembered by reference, so adding to the
    // list later could leave that reference dangling.
    std::vector<Tool> tools;
    std::vector<Cut> cuts;
    /// The dirty leaf or raw roll in the hand.
    struct {
        // Null until the first leaf is taken, and afterwards left pointing at the last one, so it
        // means something only in the two held batch steps.
        Sprite* food = nullptr;
        Vec2 home;
        // Where the food comes to rest once it is dropped, chosen by its number and not by where
        // the finger was.
        Vec2 inWater;
    } picked;
    bool stirLoopStarted = false;
    // The callback holds this recipe's address, so the recipe must not be copied or moved.
    Timer praiseTimer{*this, [this] { appreciate_sound(); }};
};

}  // namespace zembrolia

/*
 * Drives a cooking scene as a chain of stages that the child's gestures finish one after another.
 * A drag that reaches its target calls finishStage, which moves `stage` on at once and starts
 * departureTimer. That fires ToolBack, which clears the old tools away and usually starts
 * arrivalTimer, which fires ToolCome to bring the new ones. Since `stage` runs ahead of what is on
 * the screen, the tools have states of their own for waiting, in hand and used. They share one
 * `heldToolHome`, so pickUp must come before carry, and a missed target sends the tool back to
 * that place.
 */
#pragma once

#include "recipes/common/kitchen.h"

namespace zembrolia {

/// Level 6, a rolled omelette. The child beats and strains three eggs, chops three vegetables into
/// them, fries the mix, rolls it up with two sticks, slices it and picks a plate.
class Tamagoyaki_Recipe : public Layer, public QuenvoRewardListener {
public:
    static ScenePtr createScene() { return sceneOf<Tamagoyaki_Recipe>(); }
    Tamagoyaki_Recipe();

    void onRewardAdLoaded() override {}
    void onRewardAdFailedToLoad() override {}
    // Both optionals must be filled before a reward can arrive, since dereferencing an empty one
    // is undefined.
    void onUserEarnedReward() override { grantReward(*coins, *plateThumbs); }

    static constexpr int kEggs = 3;
    static constexpr int kVegetables = 3;
    static constexpr int kCuts = 4;
    // The knife makes one cut fewer than this: slicing.cpp takes its last cut, 3, from these four
    // slices.
    static constexpr int kSlices = 4;

    /// A stage begins with the gesture that ends the last one, a while before its tools arrive.
    enum class Stage {
        // finishStage steps on by adding one, so the order here is the order of play and the
        // values must have no gaps. A new stage also needs its cases in ToolBack and ToolCome.
        Eggs = 1,
        Milk,
        Salt,
        Beat,
        Strain,
        LayCarrot,
        CutCarrot,
        LayWhiteOnion,
        CutWhiteOnion,
        LayOnion,
        CutOnion,
        PourCarrot,
        PourWhiteOnion,
        PourOnion,
        Pepper,
        Mix,
        // lightStove leaves this stage by setting Oil itself, without finishStage, so no departure
        // runs between the two.
        LightStove,
        Oil,
        PourEgg,
        // Begins when the egg is poured, but the stick comes only after the egg has set and the
        // knob has been turned off.
        Roll,
        Slice,
        Serve,
    };
    // A release short of the target takes a tool from Held back to Ready. Reaching the target
    // makes it Used while the finger may still be down, and it then flies home by itself.
    enum class Tool { Ready = 0, Held = 1, Used = 2 };
    enum class Egg { Ready = 0, Held = 1, Rising = 2, AwaitCrack = 3, Cracking = 4, Returning = 100 };
    enum class Mixer { Ready = 0, Beating = 1, Beaten = 2, Mixing = 3, Mixed = 4 };
    enum class VegKnife { Ready = 0, Held, Laid, AwaitCut, Cutting, AwaitSweep, HeldToSweep, Sweeping };
    // Lit and TurnedOff are set through turnKnob, but EggSet comes from a delay in letEggSet,
    // three seconds after the egg bowl starts to leave.
    enum class Stove { Off = 0, Lit = 1, EggSet = 2, TurnedOff = 3 };
    // Waiting and rolling states alternate, and each Rolling state lasts as long as the stick's
    // 0.2-second move. A tap in that time finds awaitsRollTap false and is not taken for the next
    // turn.
    enum class Stick {
        AwaitFirst = 0,
        HoldFirst,
        AwaitRoll1,
        Rolling1,
        AwaitRoll2,
        Rolling2,
        AwaitRoll3,
        Rolling3,
        AwaitSecond,
        HoldSecond,
        Laid,
    };
    // Laid lasts 0.2 seconds before the first AwaitCut. After that AwaitCut and Cutting alternate,
    // until the knife has flown home from its last cut and is Finished.
    enum class Knife { Ready = 0, Held, Laid, AwaitCut, Cutting, Finished };
    // Serving holds for 0.6 seconds after a plate is chosen, and touchPlatePanel ignores the
    // thumbs meanwhile.
    enum class Gate { Open = 0, Serving = 1 };

    /// Milk, salt or pepper: `thumb` waits on the counter, and `inHand` takes its place when it is picked up.
    struct Seasoning {
        // `inBowl` is what has been poured: pourSeasoning grows it to full scale while `stream`
        // runs.
        Sprite *inBowl, *thumb, *inHand;
        Particles* stream;
        Tool state = Tool::Ready;
    };
    /// One vegetable in all its shapes, from the plate to the glass bowl.
    struct Vegetable {
        Sprite *thumb, *whole;
        Numbered<Sprite*, kCuts> cutPieces;
        Sprite *slices, *chopped, *inCarryBowl, *inGlassBowl;
        Particles* pour;
        int cuts = 0;
    };
    // Counts from one, as the Numbered arrays are indexed, and is unscoped so that a value can
    // serve directly as an index or an int.
    enum VegetableNumber { kCarrot = 1, kWhiteOnion, kOnion };

    Stage stage = Stage::Eggs;
    Egg eggState = Egg::Ready;
    int eggIndex = 0;  ///< The egg last picked up.
    int crackedEggs = 0;
    Mixer mixerState = Mixer::Ready;
    Tool strainState = Tool::Ready;
    // These three start again for each vegetable.
    Tool vegState = Tool::Ready;
    VegKnife vegKnifeState = VegKnife::Ready;
    Tool carryBowlState = Tool::Ready;
    // Laying and cutting take turns, but pouring starts over with the carrot once all three are
    // cut, so one count could not serve for them all.
    int vegToLay = kCarrot;
    int vegToCut = kCarrot;
    int vegToPour = kCarrot;
    Stove stoveState = Stove::Off;
    Tool brushState = Tool::Ready;
    // Belongs to the egg bowl over the pan. The bowl over the sieve goes by `strainState`.
    Tool pourState = Tool::Ready;
    Stick stickState = Stick::AwaitFirst;
    Knife knifeState = Knife::Ready;
    // Counts the taps of the knife rather than the slices. It is raised before the cut is checked,
    // so one tap too many takes it to 4.
    int sliceCount = 0;
    Gate plateGate = Gate::Open;

    bool awaitsRollTap() const {
        return stickState == Stick::AwaitRoll1 || stickState == Stick::AwaitRoll2 || stickState == Stick::AwaitRoll3;
    }

    // The eggs and what goes into them.
    Sprite *mixingBowl, *eggBasketBack, *eggBasketFront, *crackingEgg, *eggShell, *eggRing;
    Numbered<Sprite*, kEggs> eggs, yolks;
    Seasoning milk, salt, pepper;
    // Mixing and straining.
    Sprite *eggMix, *allMix, *allMixSpin, *mixerThumb, *mixer, *mixerRing, *progressBack;
    ProgressBar* progressBar;
    Sprite *glassBowlThumb, *glassBowlBack, *strainedMix, *glassBowlFront;
    Sprite *sieveThumb, *sieveBack, *sieveTop, *pouringBowl, *pouringMix, *pourStream;
    // The vegetables.
    Numbered<Vegetable, kVegetables> vegetables;
    Sprite *choppingBoard, *vegPlate, *vegKnife, *choppingRing, *carryBowlShadow, *carryBowlBack, *carryBowlFront;
    // The stove.
    Sprite *stoveTop, *stoveKnob, *stoveFire, *panBack, *panOil, *panEgg, *panTop, *panRing;
    Particles* panSteam;
    Sprite *oilBowlBack, *bowlOil, *oilBowlTop, *brushThumb, *brush, *eggBowlBack, *eggBowlMix, *eggBowlFront;
    Sprite *stickTool, *stickOne, *stickTwo, *stickRing;
    // Slicing and serving.
    Sprite *omelettePlate, *wholeOmelette, *omeletteKnife;
    Numbered<Sprite*, kSlices> omeletteSlices, plateSlices;
    Sprite *servingPlate, *servingPlateBack, *servingPlateTop, *ketchupBottle;
    Sprite *sidePanel, *pageUpButton, *pageDownButton, *doneButton;
    // The plate methods dereference this without a check, so it must be filled before the Serve
    // stage; the same goes for `coins`.
    std::optional<PlateThumbs> plateThumbs;
    // Over it all.
    Sprite *whiteFlash, *hintHand, *arrowHand;
    std::optional<CoinDisplay> coins;
    std::optional<CornerButtons> corners;
    std::optional<WatchVideoPopup> watchVideoPopup;

private:
    // One hint can serve several tools: ToPan is shown for the brush, the egg bowl and both
    // sticks, and Knife for the vegetable knife and the omelette knife.
    enum class Hint { Egg = 1, Seasoning, Mixer, BowlToSieve, Vegetable, Knife, CarryBowl, ToPan };
    enum class Arrow { Egg = 1, CarrotKnife = 3, WhiteOnionKnife, OnionKnife, Knob, Stick, OmeletteKnife };

    // Where things wait off the screen.
    static constexpr double kLeftWing = -500;
    static constexpr double kRightWing = 1200;
    static constexpr Vec2 kOutOfHand{1200, 1200};
    static constexpr Vec2 kProgressParked{522, -500};

    // Shared by both knives. ToolBack also uses its height to send the omelette knife straight out
    // to the left.
    static constexpr Vec2 kKnifeRest{67, 242};
    static constexpr Vec2 kEggShell{640, 598};

    // omelette.cpp
    void touchBegan(Vec2 touch) override;
    void touchMoved(Vec2 touch) override;
    void touchEnded(Vec2 touch) override;

    // layout.cpp
    void buildKitchen();
    void buildEggs();
    void buildSieve();
    void buildVegetables();
    void buildCarryBowl();
    void buildPepperAndMixer();
    void buildPan();
    void buildRollingTools();
    void buildServing();
    void buildPanel();
    void buildGuides();

    // tools.cpp
    /// Glides sideways to `x` from where the node rests.
    static void glideAside(std::initializer_list<Node*> nodes, double x, double delay = 0);
    // Call it once for a finished gesture, because a second call would skip a stage. The delay
    // holds back only the clearing away, not the change of `stage`.
    void finishStage(double departureDelay);
    void ToolCome();
    void ToolBack();
    void changeSceneUnderFlash(const Action& change);
    [[nodiscard]] bool pickUp(const Node* tool, Vec2 touch);
    [[nodiscard]] bool pickUp(Node* thumb, Node* inHand, Vec2 touch);
    void carry(std::initializer_list<Node*> parts, Vec2 touch);
    // Leads to the place noted by the last pickUp, so it is right only for the tool that was
    // picked up there.
    Action flyHome() const { return glideTo(heldToolHome, 0.5); }
    Action tipAndFlyHome(double angle, const Action& pouring) const;
    void returnToThumb(Node* inHand, Node* thumb);
    void missTarget(Hint hint);

    // guides.cpp
    void HandOneWay(Hint hint, double delay);
    void HandOneWayRun(HintPath path);
    void ArrowCome(Arrow arrow, double delay);
    void ArrowHide() { dismiss(arrowHand); }
    static void appreciationSound();
    void GenralParticleLarge(Vec2 at);
    void GenralParticleSmall(Vec2 at);
    void applaud(Vec2 at);

    // eggs.cpp
    void bringEggs();
    void takeEgg(Vec2 touch);
    void dragEgg(Vec2 touch);
    void releaseEgg();
    void crackEgg();

    // seasoning.cpp
    void bringSeasoning(const Seasoning& seasoning, double x);
    void takeSeasoning(Seasoning& seasoning, Vec2 touch);
    void dragMilk(Vec2 touch);
    void dragSalt(Vec2 touch);
    void dragPepper(Vec2 touch);
    void releaseSeasoning(Seasoning& seasoning);
    void pourSeasoning(Seasoning& seasoning, Vec2 over, double angle, const Action& pouring);
    void runStream(const Seasoning& seasoning, const Action& pouring);
    Action rattleDuring(const Action& pouring);

    // mixing.cpp
    void centreMixingBowl();
    void centreGlassBowl();
    void takeMixer(Vec2 touch, Mixer held);
    bool whisk(Vec2 touch, Sprite* mix);
    void beatEggs(Vec2 touch);
    void mixVegetablesIn(Vec2 touch);
    void finishMixing(Sprite* mix);
    void releaseMixer();
    void playRubClip(const char* file, double seconds);
    void finishRubbing(Sprite* result, Vec2 burstAt, const char* word);
    void showProgress();
    void addProgress(double percent);
    void clearProgress();

    // straining.cpp
    void bringSieve();
    void dragPouringBowl(Vec2 touch);
    void releasePouringBowl();
    void clearSieve();
    void pourEgg(Sprite* mix, Vec2 lip, Sprite* poured, Vec2 burstAt);

    // vegetables.cpp
    void bringVegetable();
    void dragVegetable(Vec2 touch);
    void releaseVegetable();
    void clearBoard();
    void bringCarryBowl();
    void takeCarryBowl(Vec2 touch);
    void dragCarryBowl(Vec2 touch);
    void releaseCarryBowl();

    // chopping.cpp
    bool holdsVegKnife() const { return vegKnifeState == VegKnife::Held || vegKnifeState == VegKnife::HeldToSweep; }
    void touchVegKnife(Vec2 touch);
    void dragVegKnife(Vec2 touch);
    void releaseVegKnife();
    void layVegKnife();
    void cutVegetable();
    void partPiece(int cut);
    void finishCuts();
    void chopFine();

    // stove.cpp
    void swapBowlForStove();
    void turnKnob(Stove state, const char* image);
    void lightStove();
    void bringOil();
    void takeBrush(Vec2 touch);
    void brushPan(Vec2 touch);
    void releaseBrush();
    void dragEggBowl(Vec2 touch);
    void releaseEggBowl();
    void letEggSet();
    void turnStoveOff();

    // rolling.cpp
    bool holdsStick() const { return stickState == Stick::HoldFirst || stickState == Stick::HoldSecond; }
    void touchSticks(Vec2 touch);
    void dragStick(Vec2 touch);
    void releaseStick();
    void layStick(Sprite* stick, Vec2 place);
    void rollOmelette();
    void swapStoveForPlate();

    // slicing.cpp
    void dragKnife(Vec2 touch);
    void releaseKnife();
    void sliceOmelette();
    void partSlice(int slice);
    void arrangeSlices();

    // plates.cpp
    void bringPlates();
    void touchPlatePanel(Vec2 touch);
    void turnPage(bool toSecond);
    void servePlate(int plate);
    void finishDish();
    void ViewCompleteParticle();

    // Can be started without a departure: turnKnob does so, and so does the third roll. ToolCome
    // then looks at `stage` as it stands when the timer fires.
    Timer arrivalTimer{*this, [this] { ToolCome(); }};
    Timer departureTimer{*this, [this] { ToolBack(); }};
    Timer praiseTimer{*this, appreciationSound};
    LoopSound saltSound, cutSound, stoveSound;
    SoundId eggCrackSoundId = 0;
    // Kept so that the end of the pour can stop the very sound its start began; `pourSoundId` does
    // the same for the egg.
    SoundId milkSoundId = 0;
    SoundId mixSoundId = 0;
    SoundId pourSoundId = 0;
    bool rubClipIsFresh = false;
    int rubCount = 0;
    // There is a single home for all the tools, so picking up another one overwrites it.
    Vec2 heldToolHome;
};

}  // namespace zembrolia

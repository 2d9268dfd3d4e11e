#pragma once

#include "recipes/common/kitchen.h"

namespace zembrolia {

/// Level 7, filled puris. The child rolls, cuts and fries the dough; makes mint chutney, spiced water
/// and potato masala; then cracks the puris, fills them and picks a plate. Each stage after the first
/// has a layer of its own, and a white flash swaps one for the next.
class paniPuri : public Layer, public QuenvoRewardListener {
public:
    static ScenePtr createScene() { return sceneOf<paniPuri>(); }
    paniPuri();

    void onRewardAdLoaded() override {}
    void onRewardAdFailedToLoad() override {}
    void onUserEarnedReward() override { grantReward(*coins, *plateThumbs); }

    static constexpr int kShapes = 8;
    static constexpr int kFried = 5;
    static constexpr int kIngredients = 4;
    static constexpr int kPuris = 7;

    /// A tool is held in the step after the one that awaits it. A finished gesture moves on at once,
    /// and one that must be repeated steps back when its animation is over.
    // clang-format off
    enum class Step {
        AwaitBread = 0, HoldBread, AwaitRolling, AwaitCutter, HoldCutter, AwaitCutPuris,

        AwaitStove = 6, AwaitOil, HoldOil,
        AwaitRawPuri = 9, HoldRawPuri,  ///< And so on, for five puris.
        AwaitSkimmer = 19, HoldSkimmer,

        AwaitMint = 21, HoldMint, AwaitGinger, HoldGinger, AwaitCoriander, HoldCoriander, AwaitChili, HoldChili,
        AwaitMixerOn = 29, AwaitMixerOff, AwaitCap, HoldCap, AwaitJar, HoldJar,

        AwaitJug = 35, HoldJug, AwaitWaterSalt, HoldWaterSalt, AwaitWaterChaat, HoldWaterChaat,
        AwaitBigSpoon = 41, HoldBigSpoon,

        AwaitOnion = 43, HoldOnion, AwaitLeaves, HoldLeaves,
        AwaitPepper = 47, HoldPepper, AwaitCumin, HoldCumin, AwaitSalt, HoldSalt, AwaitChaat, HoldChaat,
        AwaitChilli = 55, HoldChilli, AwaitWoodSpoon, HoldWoodSpoon,

        AwaitCracks = 59, AwaitMasalaSpoon, HoldMasalaSpoon, AwaitWaterSpoon, HoldWaterSpoon,

        AwaitPlate = 64, Serving, Finished = 100,
    };
    // clang-format on
    enum class TouchState { Free = 0, Busy = 1 };
    enum class Puri { Whole, Cracked, WithMasala, WithWater };
    enum class Page { NoPanelYet = 0, First = 1, Second = 2, Closed = 5 };

    /// Waits as one picture and is carried as another.
    struct Tool {
        Sprite *thumb, *inHand;
    };
    struct Shaker : Tool {
        Particles* stream;
        Sprite* sprinkling;  ///< What it leaves on the potato, if that can be seen.
    };

    Step step = Step::AwaitBread;
    TouchState touchState = TouchState::Busy;
    int doughTapCount = 0, cutCount = 0, platedCount = 0;
    Numbered<bool, kShapes> isCut, isPlated;
    bool scoopLoaded = false;
    int friedCount = 0;
    int crackCount = 0, masalaCount = 0, waterCount = 0;
    Numbered<Puri, kPuris> puriStates;
    Page platePage = Page::NoPanelYet;
    int shownPlate = kPlateCount;
    Done plateChoiceState = Done::NotOffered;

    bool awaits(Step awaiting) const { return step == awaiting && touchState == TouchState::Free; }
    /// Which of `count` like things, two steps apart from `first` on, this step is for; or 0.
    int turnFrom(Step first, int count) const;
    /// The one that this step awaits or holds, if any.
    const Shaker* currentShaker() const;

    Layer *fryingLayer, *chutneyLayer, *waterLayer, *masalaLayer, *fillingLayer, *plateLayer;
    // Dough. The "bread" is the rolling pin.
    Sprite *flour, *cutSheet, *puriPlate, *cutter, *doughTarget;
    Numbered<Sprite*, kShapes> shapeOutlines, cutPuris, cutRings;
    Tool bread;
    // Frying.
    Sprite *oilSpread, *oilShimmer, *stoveFire, *stove, *oilRing, *panRing, *skimmer, *skimmerPuri, *skimmerTop;
    Numbered<Sprite*, 4> bubbles;
    Numbered<Sprite*, kFried> rawPuris, oilPuris, panPuris, friedPuris;
    Numbered<Particles*, kFried> smallFires;
    Particles *steam, *oilStream;
    Tool oil;
    // Chutney.
    Sprite *mixerBase, *jarBack, *jarFront, *capBack, *capFront, *mixAnim, *mixedChutney, *mixerButton;
    Sprite *jarTarget, *capTarget, *chutneyBowl, *chutneyFill, *chutneyBowlRim, *mintBowl, *mintBowlRim;
    Numbered<Sprite*, kIngredients> bowlIngredients, jarIngredients;
    Particles* chutneyStream;
    // Spiced water.
    Sprite *bowlWater, *bowlChutney, *spicedWater, *spicedWaterTop, *bigSpoon, *stirZone, *waterTarget;
    Particles* waterStream;
    Tool jug;
    Shaker salt, chaat;
    // Masala.
    Sprite *boiledPotato, *masalaOnion, *masalaCoriander, *masalaPepper, *masalaCumin, *masalaChilli;
    Sprite *mixedOnion, *mixedCoriander, *woodSpoon, *masalaTarget, *onionPieces, *onionBowlRim;
    Tool onionBowl;
    Shaker pepper, cumin, chilli;
    // Filling.
    Numbered<Sprite*, kPuris> wholePuris, crackedPuris, puriMasala, puriWater, puriTargets;
    Numbered<Particles*, kPuris> crackBursts;
    Sprite *waterSpoon, *spoonWater, *masalaSpoon, *spoonMasala;
    // Plates.
    Numbered<Sprite*, kPlateCount> servingPlates, servingPlateTops;  ///< Only two plates have a top.
    Sprite *sidePanel, *pageDownButton, *pageUpButton, *doneButton;
    std::optional<PlateThumbs> plateThumbs;
    // Over it all.
    Sprite *progressBack, *whiteFlash, *hintHand, *tapHand, *touchFollower;
    ProgressBar* progressBar;
    Node* soundTimer;
    std::optional<CoinDisplay> coins;
    std::optional<CornerButtons> corners;
    std::optional<WatchVideoPopup> watchVideoPopup;

private:
    enum class Hint {
        ToDough = 0,
        OilToPan = 2,
        PuriToPan,
        BowlToJar,
        CapOff,
        JarToBowl,
        ToBowl,
        SkimmerToPan,
        MasalaToPuri,
        WaterToPuri,
    };
    enum class Tap { Bread = 0, Stove, Mixer, CutPuri, Crack };

    /// One of the pictures that follow the finger together.
    struct Piece {
        Sprite* sprite;
        Vec2 offset = {};
    };
    /// A bowl being stirred: some of its layers fade in as the others fade out.
    struct Stir {
        Sprite* spoon;
        const char* clip;
        double clipLasts;
        std::vector<Sprite*> rising, falling;
        Vec2 spoonRests;
    };
    /// Masala or water, on its way into the puris.
    struct Filling {
        Puri before, after;
        int& count;
        const Numbered<Sprite*, kPuris>& portions;
        const char* clip;
        Step awaiting, next;
    };

    static constexpr std::array kPraise{"you_have_got_skills.mp3",
                                        "excellent.mp3",
                                        "beautiful.mp3",
                                        "wonderful.mp3",
                                        "great.mp3",
                                        "fantastic.mp3",
                                        "welldone.mp3",
                                        "amazing.mp3",
                                        "you_are_very_telented.mp3",
                                        "awesome.mp3",
                                        "perfect.mp3"};
    static constexpr int kCoriander = 3;
    /// The long green chili lies higher in the bowl than the rest.
    static constexpr Numbered<Vec2, kIngredients> kOnBowl{{{{}, {}, {}, {0, 20}}}};
    static constexpr Vec2 kMintBowlParked{1200, 105};
    static constexpr Vec2 kAboveJar{585, 636};
    static constexpr Vec2 kShakerStream{503, 409};
    static constexpr Vec2 kProgressParked{1300, 603};
    static constexpr Vec2 kServingPlate{412, 275};

    // puris.cpp. What is held follows the finger before a stage's `drag...` asks whether it has arrived.
    void touchBegan(Vec2 touch) override;
    void touchMoved(Vec2 touch) override;
    void touchEnded(Vec2 touch) override;

    // layout.cpp
    void buildDough();
    void buildFrying();
    void buildChutney();
    void buildWater();
    void buildMasala();
    void buildTools();
    void buildFilling();
    void buildPlates();
    void buildGuides();

    // tools.cpp
    void ToolCome();
    void ToolOut();
    void flashLight();
    void HandOneWay(Hint hint);
    void HandIndication(Tap tap);
    /// These two free the scene for the next touch, and show where it should go.
    Action invite(Hint hint);
    Action invite(Tap tap);
    void celebrate(const std::string& burst, Vec2 at);
    void toolComplete() { celebrate("cleanParticles.plist", kScreenCentre); }
    void dishSelect() { celebrate("All_tool_final_pa.plist", kServingPlate); }
    void changeTools(double praiseIn);

    // handling.cpp
    void advance(int steps);
    void acceptTap(Step next, const char* clip);
    void pickUp(const Node* tapped, std::vector<Piece> pieces, const Action& whenPutBack);
    void pickUp(const Tool& tool, Hint hint);
    bool isHolding() const { return step == holdingStep; }
    bool tipTouches(const Node* target, Vec2 tip, double size = 0.25);
    void putBack();
    void becomeFree(Step awaiting);
    Action goHome() const;
    static Action tipOver(Vec2 place, double seconds);
    static Action setDown(const Tool& tool);
    static Action showWhilePouring() { return sequence(wait(0.2), show(), wait(2), hide()); }
    static void resetRings(std::span<Sprite* const> rings);
    void loopFor(double seconds, const char* clip, double delay = 0.2);
    void playFor(double seconds, const char* clip);

    // dough.cpp
    void dragBread();
    void rollDough();
    void takeCutter();
    void dragCutter();
    void cutShape(int shape);
    void releaseCutter();
    void touchCutPuris(Vec2 touch);
    void stackOnPlate(int puri);

    // frying.cpp
    void lightStove();
    void dragOil();
    void oilAnimation();
    void takeRawPuri(int puri);
    void dragRawPuri(int puri);
    void puffUp();
    void takeSkimmer();
    void dragSkimmer();
    Vec2 skimmerHintEnd() const;
    Vec2 fillingHintEnd(Puri unfilled) const;
    void scoopPuri(int puri);
    void dropOnPlate();
    void releaseSkimmer();

    // chutney.cpp
    void takeMintBowl(int ingredient, Hint hint);
    void dragIngredient(int ingredient);
    std::array<Sprite*, 6> shakingParts() const;
    void startMixer();
    void mixerAnimation();
    void stopMixer();
    void dragCap();
    void takeJar();
    void dragJar();

    // seasoning.cpp
    void dragShaker(const Shaker& shaker);
    void takeStirringSpoon(Sprite* spoon);
    void stirOnce(const Stir& stir);
    bool isStirred() const { return progressBar->percent() > 98; }
    void finishStir(const Stir& stir);
    void releaseStirringSpoon();

    // water.cpp
    void dragJug();
    void dragBigSpoon();
    void releaseBigSpoon();

    // masala.cpp
    void takeOnionBowl();
    void dragOnionBowl();
    void dragLeaves();
    void tipIntoMasala(Sprite* bowl, Sprite* rim, Vec2 place, Sprite* heap);
    void dragWoodSpoon();

    // filling.cpp
    void touchWholePuris(Vec2 touch);
    void crackPuri(int puri);
    void takeFillingSpoon(Sprite* spoon, Sprite* spoonful);
    void takeWaterSpoon();
    void setWaterSpoonLifted(bool lifted);
    void dragMasalaSpoon();
    void dragWaterSpoon();
    void carryFilling(const Filling& filling);
    void fillPuri(const Filling& filling, int puri);
    void releaseFillingSpoon();
    void releaseWaterSpoon();

    // plates.cpp
    void bringPlates();
    void touchPlatePanel(Vec2 touch);
    void servePlate(int plate);
    void turnPage(Page page);
    void reopenPlateGate();
    void finishDish();

    Timer toolComeTimer{*this, [this] { ToolCome(); }};
    Timer toolOutTimer{*this, [this] { ToolOut(); }};
    Timer flashTimer{*this, [this] { flashLight(); }};
    Timer toolCompleteTimer{*this, [this] { toolComplete(); }};
    Timer dishSelectTimer{*this, [this] { dishSelect(); }};
    Timer praiseTimer{*this, appreciate_sound};

    std::vector<Piece> held;          ///< The first is the tool itself.
    std::optional<Step> holdingStep;  ///< The step that the last pick-up led to.
    Vec2 heldToolHome;
    Action whenHeldToolIsHome;
    LoopSound loopSound;
    SoundId stirSoundId = 0;
};

}  // namespace zembrolia

#pragma once

#include "recipes/paella/props.h"
#include "recipes/paella/steps.h"

namespace zembrolia {

/// Level 5, paella. The child chops garlic, chorizo and squid, fills the pan with one ingredient
/// after another, steams it under a lid, garnishes it and picks a plate.
///
/// It is one chain: an arrival offers a gesture, the gesture calls for the departure, and the
/// departure calls for the next arrival.
class Spanish_Paella : public Layer, public QuenvoRewardListener {
public:
    static ScenePtr createScene() { return sceneOf<Spanish_Paella>(); }
    Spanish_Paella();

    void onRewardAdLoaded() override {}
    void onRewardAdFailedToLoad() override {}
    void onUserEarnedReward() override { grantReward(*coins, *plateThumbs); }

    using Group = paella::Group;
    using Choice = paella::Choice;
    using Sprites = std::span<Sprite* const>;

    /// Four prawns or four clams, each with a faint guide that marks its place in the pan.
    struct Shellfish {
        static constexpr int kCount = 4;
        static constexpr double kScaleOnTray = 0.7;

        Numbered<Sprite*, kCount> guides, pieces;
        Numbered<Vec2, kCount> traySpots;
        Numbered<bool, kCount> isPlaced;
        int held = 0;
        bool isDragging = false;
    };

    Group toolCounter = Group::BoardAndBulb;
    int garlicStep = paella::AwaitBulb;
    int chorizoStep = 0;
    int cookStep = 0;
    Choice choicePhase = Choice::None;

    // The chopping board.
    Sprite *chopBoard, *smallPlate, *piecePlate, *knifeThumb, *sideKnife, *smashHand;
    Sprite *garlicBulb, *garlicCutThumb, *chorizoShadow, *chorizoSausage, *chorizoOnPlate, *boardSquid;
    Numbered<Sprite*, 4> garlicCloves;
    Numbered<Sprite*, 12> garlicPieces;
    Numbered<Sprite*, 3> choppedBits;
    Numbered<Sprite*, 8> chorizoPlateSlices, chorizoBoardSlices;
    Numbered<Sprite*, 6> squidPieces;
    // The stove, and what is poured into the pan.
    Sprite *stove, *stoveKnob, *stoveFire, *panShadow, *panBack, *panFront, *panLid;
    Sprite *waterJug, *pouringJug, *panWater, *waterSurface;
    Sprite *oilBottle, *pouringOilBottle, *oilSpread, *oilSurface;
    Sprite *ketchupBottle, *heldKetchup, *stockBowl, *pouringStockBowl, *panStock;
    Sprite *saltThumb, *saltShaker, *riceBowlThumb, *riceBowl, *panRice, *paellaRice;
    Numbered<Sprite*, 6> waterBubbles, oilBubbles;
    Numbered<Sprite*, 3> ketchupSpreads, ketchupGuides;
    Particles *waterPourParticle, *oilPourParticle, *stockPourParticle, *saltParticle, *lidSteam, *openSteam;
    Sprite *squidTray, *squidPlate, *heldSquid, *panSquid, *friedSquid, *tongs, *tongsWithSquid;
    Sprite *stirSpoon, *stirSpoonTwin;
    // What the tray brings: a heap on it, a copy that slides off it, and the pieces that land.
    Sprite *ingredientTray, *plateOnion, *pouringOnion, *plateGarlic, *pouringGarlic, *trayChorizo, *pouringChorizo;
    Sprite *squidFryThumb, *squidFryPour, *cuttlefishThumb, *cuttlefishPour, *trayParsley, *handParsley;
    Numbered<Sprite*, 10> onionPieces, chorizoPanSlices;
    Numbered<Sprite*, 12> trayGarlicPieces;
    Numbered<Sprite*, 6> panSquidPieces;
    Numbered<Sprite*, 8> panCuttlefishPieces;
    Numbered<Sprite*, 5> parsleyFlakes;
    Shellfish prawns, clams;
    Sprite *lemon, *lemonGuide;
    // Peppers, chicken and plates, which take turns in one panel.
    Sprite *sidePanel, *pageUpButton, *pageDownButton, *doneButton;
    Numbered<Sprite*, 4> pepperThumbs;
    Numbered<Sprite*, 7> pepperPieces;
    Numbered<Sprite*, 5> chickenThumbs;
    Numbered<Sprite*, 3> chickenPieces;
    Sprite *servingPlate, *servingPlateFront, *servingPlateBack, *servedRice;
    std::optional<PlateThumbs> plateThumbs;
    std::optional<PlatePanel> platePanel;
    // Over it all.
    Sprite *whiteFlash, *hintHand, *dragProbe, *dropTarget, *progressBack;
    ProgressBar* progressBar;
    std::optional<CoinDisplay> coins;
    std::optional<CornerButtons> corners;
    std::optional<WatchVideoPopup> watchVideoPopup;

private:
    /// Something to pick up and carry to where it is needed.
    struct Tool {
        int* step = nullptr;  ///< The counter that follows this drag.
        int waiting = 0;
        Sprite* resting = nullptr;
        Sprite* twin = nullptr;  ///< Takes over in the hand; without one the resting sprite is carried.
        Vec2 home;
        HintPath hint = paella::kTrayToPan;
        Action whenPutBack;          ///< For the resting sprite, from the release on.
        const char* loop = nullptr;  ///< Ready to be resumed while the tool is held.
        std::function<void()> onPickUp = [] {};
        std::function<void()> onRelease = [] {};
        std::function<bool(Vec2 touch)> isDoneAt;  ///< Asked at every move.
        std::function<void()> onDone;

        Sprite* inHand() const { return twin ? twin : resting; }
    };
    struct Portion;
    struct Stir;

    // paella.cpp
    void touchBegan(Vec2 touch) override;
    void touchMoved(Vec2 touch) override;
    void touchEnded(Vec2 touch) override;

    // layout.cpp
    void buildBoard();
    void buildStove();
    void buildPanTools();
    void buildGarnish();
    void buildFirstPortions();
    void buildPanel();
    void buildSeafoodPortions();
    void buildSeasoning();
    void buildParsleyAndLid();
    void buildPlates();
    void buildGuides();

    // tools.cpp
    void bring(Group group, double delay);
    void sendAway(Group group, double delay);
    void ToolCome();
    void ToolOut();

    // carrying.cpp
    void offer(Tool offered);
    void bringTool(Tool offered, const Action& entrance);
    bool awaitsTool() const { return tool.step && *tool.step == tool.waiting; }
    bool holdsTool() const { return tool.step && *tool.step == tool.waiting + 1; }
    void pickUpTool(Vec2 touch);
    void carryTool(Vec2 touch);
    void releaseTool();
    bool probeReaches(const Node* target, Vec2 at, double scale = 1);
    std::function<bool(Vec2)> probeIsOverPan(Vec2 offset, double scale = 1);
    std::function<bool(Vec2)> toolTouches(const Node* target);

    // effects.cpp
    void showWay(HintPath path);
    void pointAt(Vec2 place, double pause, double delay = 0);
    static void randomSound();
    void burst(const std::string& file, Vec2 at, double scale);
    void GenralParticleSmall(Vec2 at) { burst("flower_right 3 copy 2.plist", at, 0.5); }
    void GenralParticleLarge(Vec2 at) { burst("okicon.plist", at, 2.2); }
    void cheerAfter(double delay, Vec2 at = paella::kPanBurst);
    void flashAfter(double delay);
    void cookFor(double seconds);

    // garlic.cpp
    void bringBoardAndBulb();
    void layBulbOnBoard();
    void bringFlatKnife();
    void layKnifeOnBulb();
    void smashBulb();
    void removeFlatKnife();
    void offerCloves();
    void layOutCloves();
    void bringKnifeForClove(int turn);
    void chopClove();
    void cutOffBit(int turn, int bit, double delay);
    void fetchNextClove(int turn);
    void removeGarlic();

    // knife.cpp
    void raiseKnife(Vec2 place, double delay = 0);
    void chop(Vec2 from, Vec2 to);
    void cutThrough(double delay);
    void moveKnifeOn(Vec2 place);
    void lowerKnife();
    void clearBoard();

    // chorizo.cpp
    void bringSausage();
    void sliceSausage();
    void removeSausage();

    // stove.cpp
    std::array<Sprite*, 4> stoveParts() const { return {stove, panBack, panFront, stoveKnob}; }
    void bringStove(paella::CookStep waiting);
    void turnKnob(const std::string& image, Group next);
    void lightStove();
    void askForStoveOff();
    void turnStoveOff();
    void removeStove();

    // pouring.cpp
    void pour(Particles* stream);
    void bringJug();
    void pourWater();
    void bringOil();
    void pourOil();
    void bringStock();
    void pourStock();

    // squid.cpp
    void bringRawSquid();
    void frySquid();
    void bringTongs();
    void liftSquid();
    void carryFriedSquid(Vec2 touch);
    void dropSquidBackInPan();
    void bringSquidBoard();
    void cutSquid();
    void removeSquidBoard();

    // tray.cpp
    void bringTray();
    void removeTray();
    void bringPortion(const Portion& portion);
    void tipTray(const Portion& portion);
    void bringOnion();
    void bringGarlic();
    void bringChorizo();
    void bringFriedSquid();
    void bringCuttlefish();
    void bringParsley();
    void sinkIntoPan(Sprites pieces, double delay);

    // stirring.cpp
    void bringSpoon(const Stir& stir);
    bool dipSpoon(const Sprite* food, Vec2 touch, double probeScale);
    bool advanceBar(double percent);
    bool stirPieces(Sprites pieces, const std::string& friedImage, Vec2 touch, double probeScale);
    bool stirRice(Vec2 touch);
    void stopStirring();
    void finishStir(const Stir& stir);
    void bringGarlicSpoon();
    void bringChorizoSpoon();
    void bringRiceSpoon();
    void removeSpoon();

    // choices.cpp
    void buildPeppers();
    void buildChicken();
    void openPanel(paella::CookStep choosing, Sprites thumbs, std::span<const Vec2> places);
    void bringPeppers();
    void bringChicken();
    int takeChoice(Sprites thumbs, Vec2 touch, Choice chosen);
    void Pepper_Touch(Vec2 touch);
    void Chiken_Touch(Vec2 touch);
    void touchDone();
    void closePanel(Sprites thumbs, Sprites pieces, Group next);

    // ketchup.cpp
    void bringKetchup();
    void squeezeKetchup();
    void finishKetchupLine();

    // rice.cpp
    void bringSalt();
    void shakeSalt();
    void bringRice();
    void pourRice();
    void removeRiceBowl();

    // shellfish.cpp
    void bringShellfish(Shellfish& kind, paella::CookStep waiting, HintPath hint = paella::kTrayToPan);
    void takeShellfish(Shellfish& kind, Vec2 touch);
    void dragShellfish(Shellfish& kind, Vec2 touch);
    void landShellfish(Shellfish& kind);
    void releaseShellfish(Shellfish& kind);

    // steaming.cpp
    void bringLid();
    void coverPan();
    void askForLidOff();
    void uncoverPan();
    void removeLid();
    void bringLemon();
    void layLemon();

    // plates.cpp
    void takePanOffStove();
    void panPosition();
    void bringPlates();
    void touchPlates(Vec2 touch);
    void choosePlate(int plate);
    void servePlate(int plate);
    void reopenPlateGate();
    void finishDish();
    void ViewCompleteParticle();

    Tool tool;  ///< The last one offered.
    LoopSound loopSound;
    int ketchupLine = 3;  ///< The one to squeeze next; they are numbered from the front.
    Timer arrivalTimer{*this, [this] { ToolCome(); }};
    Timer departureTimer{*this, [this] { ToolOut(); }};
};

}  // namespace zembrolia

// What slides in and out between the steps, and the hand that shows what to do with it.

#include "recipes/dumplings/dumplings.h"

namespace zembrolia {
namespace {

constexpr const char* kSlideSound = "tool_plate_come_go.mp3";

}  // namespace

// Starts a step by sliding its things in. enter() is followed by arm(), so a tool cannot be picked
// up before it has arrived. The slide begins from where the node stands, so a node that was used
// elsewhere has to be put in its starting place first.
void pelmeni::toolCome(Arrival arrival) {
    // Builds a callback for later use in a sequence. The hint is copied into it, because it runs
    // after this call has returned.
    const auto hint = [this](Hint which) { return [=, this] { handoneway(which); }; };
    const auto bringTool = [this](Node* tool, Vec2 place, Tool& state) {
        handoneway(Hint::ToolToMiddle);
        tool->run(enter(place), arm(state));
    };

    // Parks the probe away from the scene, so that its last position cannot count as a hit in the
    // new step.
    touchFollower->setPosition({-200, 100});
    audio::play(kSlideSound);
    switch (arrival) {
        case Arrival::Flour:
            bringTool(flourBag, kFlourBag, flourState);
            flourShadow->run(enter({865, 156}));
            break;
        case Arrival::Eggs:
            // The first egg's arrival arms the step for both eggs. The second egg and the shadows
            // just slide along.
            bringTool(eggs[1], kEggs[1], eggState);
            eggs[2]->run(enter(kEggs[2]));
            for (const int i : {1, 2}) eggShadows[i]->run(enter({kEggs[i].x, 24}));
            break;
        case Arrival::Salt: bringTool(saltThumb, kToolHome, saltState); break;
        case Arrival::Water: bringTool(waterJugThumb, kToolHome, waterState); break;
        case Arrival::DoughPlate:
            workPlate->run(enter({832, 118}), arm(workPlateState), hint(Hint::DoughToPlate));
            break;
        case Arrival::Onion: bringOnion(); break;
        case Arrival::Garlic:
            garlic->run(enter({550, 367}));
            // The hand starts half a second after the garlic, and its hint waits until it is in
            // place, unlike bringTool, which shows the hint at once.
            garlicHand->run(wait(0.5), enter({665, 400}), arm(garlicHandState), hint(Hint::GarlicHand));
            break;
        case Arrival::Mixer:
            // The layer has been at scale 0 since buildMixer, so without this the parts would
            // slide in unseen. The switch's run carries the arming of the lid, which is the first
            // thing to be tapped.
            mixerLayer->setScale(1);
            for (int i = 1; i <= mixerParts.size(); ++i) mixerParts[i]->run(enter(kMixerParts[i]));
            mixerSwitch->run(enter(kMixerSwitch), arm(mixerLidState), hint(Hint::LidOff));
            break;
        case Arrival::Sauce:
            bringTool(sauceBowlThumb, kSauceBowl, sauceState);
            sauceBowl->run(enter(kSauce));
            break;
        case Arrival::FillingSalt: bringTool(saltThumb, kToolHome, fillingSaltState); break;
        case Arrival::Pepper: bringTool(pepperThumb, kToolHome, pepperState); break;
        case Arrival::MixTool: bringTool(mixToolThumb, kToolHome, mixToolState); break;
        case Arrival::DoughLog:
            bringDoughLog();
            // The knife is the one from the onion step, but it arms doughKnifeState here instead
            // of knifeState, which decides what a cut does.
            bringTool(knife, kKnife, doughKnifeState);
            break;
        case Arrival::RollingPin:
            handoneway(Hint::PinToDough);
            rollingPin->run(enter(kRollingPin), arm(rollingPinState));
            rollingPinShadow->run(enter({803, 100}));
            break;
        case Arrival::Cutter:
            handoneway(Hint::CutterToDough);
            rolledSheet->setVisible(false);
            // Showing the marks also makes them targets, since dragCutter skips hidden ones. stamp
            // hides them again one by one.
            setAllVisible(roundMarks, true);
            roundCutter->run(enter(kCutter), arm(cutterState));
            break;
        case Arrival::StackPlate:
            handoneway(Hint::Round);
            // The plate comes in at 1 and is lowered by stackRound with the first round. The scale
            // of 0.8 lasts until bringFilling restores it.
            workPlate->setGlobalZ(1);
            workPlate->setScale(0.8);
            workPlate->setPosition({1500, 118});
            workPlate->run(enter({880, 118}), arm(roundsState));
            break;
        case Arrival::Filling: bringFilling(); break;
        case Arrival::Oil:
            oilThumb->run(enter(kOil), hint(Hint::OilToPan), arm(oilState));
            oilShadow->run(enter({109, 18}));
            break;
        case Arrival::Dumplings: bringDumplings(); break;
        case Arrival::Chopsticks: bringChopsticks(); break;
    }
}

// Brings the board, onion and knife from the right and the plate from the left. The arming hangs
// on the knife, as it is the one to be picked up.
void pelmeni::bringOnion() {
    handoneway(Hint::KnifeToFood);
    choppingBoard->run(enter({454, 337}));
    onion->run(enter({513, 354}));
    knife->run(enter(kKnife), arm(knifeState));

    // The board overshoots towards the plate, and must pass under it.
    workPlate->setGlobalZ(0.2);
    for (Node* node : {onion, choppingBoard}) node->setGlobalZ(0.1);
    workPlate->setPosition(offLeft(kPlateByBoard));
    workPlate->run(enter(kPlateByBoard), [this] {
        // Once the plate has arrived the three return to 0, and the building order decides again
        // what covers what.
        for (Node* node : {workPlate, onion, choppingBoard}) node->setGlobalZ(0);
    });
}

// Reuses two nodes that earlier steps put away: the dough was moved to x 1500 after kneading, and
// the plate was hidden when the mincer gave way to the bowl.
void pelmeni::bringDoughLog() {
    doughMass->setScale(1);
    doughMass->setImage("flour_cut_01_pelmeni.png");
    doughMass->setPosition({600, 356});
    workPlate->setVisible(true);
    workPlate->setPosition(kPlateAtLeft);
}

// Brings back the stack, now from the left, together with the bowl. fillingState is armed by the
// plate's arrival, while the spoon slides in without arming anything.
void pelmeni::bringFilling() {
    handoneway(Hint::Stack);
    workPlate->setScale(1);
    workPlate->setPosition(offLeft(kPlateAtLeft));
    workPlate->run(enter(kPlateAtLeft), arm(fillingState));
    for (Node* round : doughRounds) {
        round->setPosition({-200, 317});
        round->run(enter({151, 317}));
    }

    // The bowl, its shadow and the meat were sent to x 1500 after the mixing. Their start is
    // worked out anew from the new place, so they come in level with it.
    const auto bringSmaller = [](Node* node, Vec2 place) {
        node->setScale(0.8);
        node->setPosition(offRight(place));
        node->run(show(), enter(place));
    };
    bringSmaller(mixBowl, {809, 128});
    bringSmaller(mixBowlShadow, {809, 59});
    bringSmaller(meat, {830, 108});
    fillingSpoon->run(enter(kSpoon));
}

// Reuses the first kFried rounds as dumplings, so what the earlier steps left on them has to be
// reset: scale, visibility, z, rotation and position. They start from one point and spread out to
// their places on the plate.
void pelmeni::bringDumplings() {
    workPlate->setVisible(true);
    workPlate->setGlobalZ(1);
    workPlate->setPosition({-200, 199});
    workPlate->run(enter({193, 199}), arm(dumplingState), [this] { handoneway(Hint::Dumpling); });
    for (int i = 1; i <= kFried; ++i) {
        Node* dumpling = doughRounds[i];
        dumpling->setScale(0.4);
        dumpling->setVisible(true);
        // Above the plate at 1 and below the chopsticks at 1.2.
        dumpling->setGlobalZ(1.1);
        dumpling->setRotation(0);
        dumpling->setPosition({-200, 299});
        dumpling->run(enter(kDumplingsOnPlate[i]));
    }
}

void pelmeni::bringChopsticks() {
    chopstickThumb->setGlobalZ(1.2);
    // The dumplings get their cooked image once the chopsticks have arrived, in the same callback
    // that resets their rotation and scale.
    chopstickThumb->run(enter({171, 300}), arm(chopstickState), [this] {
        for (Sprite* dumpling : dumplings()) {
            dumpling->setRotation(0);
            dumpling->setScale(0.5);
            dumpling->setImage("ready_pelmeni_pelmeni.png");
        }
    });
}

// Ends a step, and mostly names the one that follows: Sauce leads to FillingSalt, then Pepper,
// MixTool and DoughLog. The next arrival starts in the callback of the departing move, so two
// tools do not share a place.
void pelmeni::toolGo(Departure departure) {
    const auto next = [this](Arrival arrival) { return [=, this] { toolCome(arrival); }; };
    const auto hint = [this](Hint which) { return [=, this] { handoneway(which); }; };
    // The given action runs at full white. An empty one is allowed, as in the Dough case, and
    // leaves a plain flash of 0.5 + 0.3 + 0.3 = 1.1 s.
    const auto flashWith = [](const Action& whileWhite) {
        return sequence(fadeTo(0.5, 255), whileWhite, wait(0.3), fadeTo(0.3, 0));
    };
    // show() comes first because a thumb may be hidden when its step ends, and would then leave
    // unseen.
    const Action leave = sequence(show(), moveTo(1, {1500, 156}));

    audio::play(kSlideSound);
    switch (departure) {
        case Departure::Flour:
            flourBag->run(moveTo(1, offRight(kFlourBag)), next(Arrival::Eggs));
            flourShadow->run(leave);
            break;
        case Departure::Salt: saltThumb->run(leave, next(Arrival::Water)); break;
        case Departure::Water:
            // No new tool comes for the kneading, so this sets the state, the hint and the arrow
            // directly instead of calling toolCome.
            waterJugThumb->run(leave, [this] {
                kneadState = Knead::First;
                handoneway(Hint::KneadLeft);
                kneadArrow->setVisible(true);
            });
            break;
        case Departure::Dough:
            workPlate->setPosition({1500, 118});
            doughMass->setPosition({1500, 150});
            whiteFlash->run(flashWith({}), next(Arrival::Onion));
            break;
        case Departure::OnionKnife: knife->run(moveTo(1, offRight(kKnife)), next(Arrival::Garlic)); break;
        case Departure::MixerPlate:
            workPlate->run(moveTo(1, offLeft(kPlateByBoard)), [this] {
                // The lid goes back on with its second tap, which is accepted once the plate is
                // out of the way.
                mixerLidState = Tap::ArmedAgain;
                handoneway(Hint::LidOn);
            });
            break;
        case Departure::Sauce: sauceBowlThumb->run(moveTo(1, offRight(kSauceBowl)), next(Arrival::FillingSalt)); break;
        case Departure::FillingSalt: saltThumb->run(leave, next(Arrival::Pepper)); break;
        case Departure::Pepper: pepperThumb->run(leave, next(Arrival::MixTool)); break;
        case Departure::MixTool:
            mixToolThumb->run(leave);
            // The callback just starts the three moves and returns. They take 0.2 s and the white
            // holds for 0.3 s, so the bowl is gone before the picture clears.
            whiteFlash->run(flashWith([this] {
                                mixBowl->run(moveTo(0.2, {1500, 331}));
                                mixBowlShadow->run(moveTo(0.2, {1500, 284}));
                                meat->run(moveTo(0.2, {1500, 314}));
                            }),
                            next(Arrival::DoughLog));
            break;
        case Departure::DoughKnife:
            knife->run(moveTo(1, offRight(kKnife)), arm(doughPieceState), hint(Hint::MiddlePiece));
            break;
        case Departure::RollingPin:
            rollingPin->run(moveTo(1, offRight(kRollingPin)), next(Arrival::Cutter));
            rollingPinShadow->run(moveTo(1, {1500, 100}));
            break;
        case Departure::Cutter: roundCutter->run(moveTo(1, offRight(kCutter)), next(Arrival::StackPlate)); break;
        case Departure::Oil:
            // Returns to the left, where it came from. The stove button is armed after the move,
            // so it cannot be tapped while the oil is still leaving.
            oilThumb->run(show(), moveTo(1, offLeft(kOil)), arm(stoveState), hint(Hint::StoveButton));
            oilShadow->run(show(), moveTo(1, {-200, 18}));
            break;
    }
}

// Shows one hint: slide demonstrates a drag from one point to another, tap a press on the spot.
// The points are places for the hand image and lie to the right of and below the thing meant: the
// mincer's button is at {702, 282} and its hint at {754, 217}. If a node moves, its hint has to be
// moved too.
void pelmeni::handoneway(Hint hint) {
    const auto slide = [this](Vec2 from, Vec2 to) { hand->handoneway1({from, to}); };
    const auto tap = [this](Vec2 at) { hand->handJump(at); };
    switch (hint) {
        case Hint::ToolToMiddle: return slide({976, 98}, {553, 386});
        case Hint::Egg: return tap({545, 478});
        case Hint::KneadLeft: return slide({866, 325}, {255, 330});
        // The same path as KneadLeft with its ends exchanged, so the two have to change together.
        case Hint::KneadRight: return slide({255, 330}, {866, 325});
        case Hint::DoughToPlate: return slide({676, 335}, {892, 100});
        case Hint::KnifeToFood: return slide({989, 90}, {542, 304});
        case Hint::GarlicHand: return tap({650, 407});
        case Hint::Clove: return tap({670, 202});
        case Hint::LidOff: return tap({698, 377});
        case Hint::LidOn: return tap({901, 48});
        case Hint::PlateToMixer: return slide({339, 70}, {657, 392});
        case Hint::MixerSwitch: return tap({666, 134});
        case Hint::MeatToMachine: return slide({400, 188}, {731, 521});
        case Hint::MeatButton: return tap({754, 217});
        case Hint::MiddlePiece: return tap({223, 281});
        case Hint::PinToDough: return slide({786, 74}, {547, 235});
        case Hint::RollingPin: return tap({548, 115});
        // The ring hangs 110 below the finger: the slide ends with it on the fourth mark.
        case Hint::CutterToDough: return slide({965, 68}, {648, 260});
        case Hint::Round: return tap({478, 122});
        case Hint::Stack: return tap({216, 241});
        case Hint::SpoonToRound: return slide({976, 133}, {590, 372});
        case Hint::Fold: return tap({573, 385});
        case Hint::OilToPan: return slide({205, 40}, {575, 318});
        case Hint::StoveButton: return tap({808, 35});
        case Hint::Dumpling: return tap({356, 155});
    }
}

}  // namespace zembrolia

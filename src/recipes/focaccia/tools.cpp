// What slides in and out between the steps, and the hand that shows what to do with it.

#include "recipes/focaccia/focaccia.h"

namespace zembrolia {
namespace {

// Links the steps of the recipe. toolCome slides in what a step needs, shows the hint and arms the
// state that lets it be touched; toolGo slides it out and, for most departures, names the arrival
// that follows. The steps thus form a chain through thenCome and thenGo, and a new step has to be
// tied in at both ends. The vegetables pass through it in the order tomato, leaves, onion.
constexpr const char* kSlideSound = "tool_plate_come_go.mp3";

}  // namespace

void foccacio_cake::toolCome(Arrival arrival) {
    // Arms the state only after the slide, so a tool cannot be picked up while still on its way.
    // The state is taken as auto because the steps use different types for it.
    const auto bring = [this](Hint hint, Node* tool, auto& state, Vec2 place = kToolHome) {
        handoneway(hint);
        tool->run(enter(place), arm(state));
    };
    const auto bringOil = [&](Hint hint, Tool& state) {
        bring(hint, oilBottle, state);
        oilShadow->run(enter(kOilShadow));
    };
    // Arms the knife and the cut of this one vegetable together. No hint is given here.
    const auto bringKnife = [this](Vegetable& vegetable) {
        knife->run(enter(kKnife), arm(knifeState), arm(vegetable.cutState));
    };
    // The bowls were already used for frying, so the picture is set back to the full one and the
    // waiting bowl is made visible again.
    const auto bringTopping = [&](Vegetable& vegetable) {
        vegetable.bowlFried->setImage(vegetable.heldBowlImage);
        vegetable.bowl->setVisible(true);
        bring(Hint::ToolToMiddle, vegetable.bowl, vegetable.toppingState);
    };

    audio::play(kSlideSound);
    switch (arrival) {
        case Arrival::Flour: bring(Hint::ToolToBowl, flourBag, flourState); break;
        case Arrival::Salt: bring(Hint::ToolToBowl, saltPot, saltState); break;
        case Arrival::Sugar:
            bring(Hint::ToolToBowl, sugarBottle, sugarState);
            sugarShadow->run(enter(kToolHome));
            break;
        case Arrival::Oil: bringOil(Hint::ToolToBowl, oilState); break;
        case Arrival::Eggs:
            // One eggState serves both eggs and is armed when the first has arrived.
            bring(Hint::SecondEgg, eggs[1], eggState, kEggs[1]);
            eggs[2]->run(enter(kEggs[2]));
            for (const int i : {1, 2}) eggShadows[i]->run(enter({kEggs[i].x, 28}));
            break;
        case Arrival::Mixer: bring(Hint::ToolToBowl, mixer, mixerState, kMixerHome); break;
        // It is the tray that slides in, but trayState governs picking up the dough, as
        // touchShaping shows.
        case Arrival::Tray: bring(Hint::DoughToTray, ovenTray, trayState, {267, 316}); break;
        case Arrival::PressHand:
            // Tray and dough move by nearly the same amount, so the dough stays on the tray: the
            // tray goes from {267, 316} to {532, 352}, the dough from {263, 335} to {526, 372}.
            ovenTray->run(moveTo(0.5, {532, 352}));
            flourInBowl->run(moveTo(0.5, {526, 372}));
            bring(Hint::Press, pressHand, pressState, {401, 371});
            break;
        case Arrival::NutBowl: bring(Hint::NutBowl, nutBowl, nutBowlState); break;

        case Arrival::Tomato:
            cuttingBoard->run(enter({454, 337}));
            bring(Hint::VegetableToBoard, tomato.plate, tomato.boardState);
            break;
        case Arrival::TomatoKnife: bringKnife(tomato); break;
        // Arms nothing, since the bowl only receives pieces. It is sent for after cutting and
        // again by touchNet.
        case Arrival::PieceBowl:
            pieceBowlShadow->run(enter(kPieceBowlShadow));
            runOnAll({pieceBowlBack, pieceBowlFront}, enter(kPieceBowl));
            break;
        case Arrival::Leaves: bring(Hint::VegetableToBoard, leaves.plate, leaves.boardState, kLeavesPlate); break;
        case Arrival::LeavesKnife: bringKnife(leaves); break;
        case Arrival::Onion: bring(Hint::VegetableToBoard, onion.plate, onion.boardState, {151, 121}); break;
        case Arrival::OnionKnife: bringKnife(onion); break;

        case Arrival::Stove:
            runOnAll({stove, pan, stoveKnob}, show());
            run([this] { handoneway(Hint::StoveKnob); }, arm(stoveKnobState));
            break;
        case Arrival::FryOil: bringOil(Hint::ToolToMiddle, fryOilState); break;
        case Arrival::TomatoToFry: bring(Hint::ToolToMiddle, tomato.bowl, tomato.fryState); break;
        case Arrival::LeavesToFry: bring(Hint::ToolToMiddle, leaves.bowl, leaves.fryState); break;
        case Arrival::OnionToFry: bring(Hint::ToolToMiddle, onion.bowl, onion.fryState); break;
        case Arrival::Net:
            // The wait is the frying time.
            net->run(wait(5), enter(kNet), arm(netState), arm(tomato.scoopState),
                     [this] { handoneway(Hint::ToolToMiddle); });
            break;

        case Arrival::TomatoTopping: bringTopping(tomato); break;
        case Arrival::LeavesTopping: bringTopping(leaves); break;
        case Arrival::OnionTopping: bringTopping(onion); break;
        case Arrival::Oven: changeToOven(); break;
        case Arrival::ServingPlate:
            handoneway(Hint::CakeToPlate);
            servingPlate->run(moveTo(0.5, {684, 402}), arm(cakeState));
            break;
    }
}

void foccacio_cake::toolGo(Departure departure) {
    // The waiting tool may be hidden while its double is in use, so it is shown before it slides
    // away.
    const auto leave = [](Vec2 home) { return sequence(show(), moveTo(1, offLeft(home))); };
    // The next arrival starts when this tool has gone: the flour bag leaves for 1 second, then the
    // salt comes.
    const auto replace = [&](Node* tool, Arrival next) { tool->run(leave(kToolHome), thenCome(next)); };
    const auto replaceOil = [&](Arrival next) {
        replace(oilBottle, next);
        oilShadow->run(leave(kOilShadow));
    };

    audio::play(kSlideSound);
    switch (departure) {
        case Departure::Flour: replace(flourBag, Arrival::Salt); break;
        case Departure::Salt: replace(saltPot, Arrival::Sugar); break;
        case Departure::Sugar:
            replace(sugarBottle, Arrival::Oil);
            sugarShadow->run(leave(kToolHome));
            break;
        case Departure::Oil: replaceOil(Arrival::Eggs); break;
        case Departure::Mixer: replace(mixer, Arrival::Tray); break;
        case Departure::FlourBowl:
            // Only the back of the bowl carries the next step. If front or shadow did so too, the
            // hand would be brought in more than once.
            flourBowlBack->run(moveTo(0.5, {1500, 331}), thenCome(Arrival::PressHand));
            flourBowlFront->run(moveTo(0.5, {1500, 331}));
            flourBowlShadow->run(moveTo(0.5, {1500, 217}));
            break;
        // The same for all three vegetables, so one departure is enough for the knife.
        case Departure::Knife: knife->run(leave(kKnife), thenCome(Arrival::PieceBowl)); break;
        case Departure::CutPieces: clearCutPieces(); break;
        case Departure::FryOil: replaceOil(Arrival::TomatoToFry); break;
        case Departure::TomatoFried: replace(tomato.bowlFried, Arrival::LeavesToFry); break;
        case Departure::LeavesFried: replace(leaves.bowlFried, Arrival::OnionToFry); break;
        case Departure::OnionFried:
            replace(onion.bowlFried, Arrival::Net);
            // Frying starts while the last bowl is still leaving. That takes 1 second and the net
            // then waits 5, so the net sets off about 6 seconds from here.
            startFrying();
            break;
        case Departure::ScoopedPieces: clearScoopedPieces(); break;
        case Departure::TomatoTopping: replace(tomato.bowlFried, Arrival::LeavesTopping); break;
        case Departure::LeavesTopping: replace(leaves.bowlFried, Arrival::OnionTopping); break;
        case Departure::OnionTopping: replace(onion.bowlFried, Arrival::Oven); break;
    }
}

Action foccacio_cake::thenCome(Arrival arrival) {
    // Copies the arrival, because the action runs long after this call has returned.
    return [=, this] { toolCome(arrival); };
}

Action foccacio_cake::thenGo(Departure departure) {
    return [=, this] { toolGo(departure); };
}

// Sends off the bowl with whatever is in it, so inPieceBowl must point to a vegetable. The pieces
// are not part of the bowl's nodes and need the same delay and duration to travel along with it.
void foccacio_cake::sendPieceBowlOff(double delay) {
    pieceBowlShadow->after(delay, moveTo(1, offRight(kPieceBowlShadow)));
    for (Node* half : {pieceBowlBack, pieceBowlFront}) half->after(delay, moveTo(1, offRight(kPieceBowl)));
    for (Node* piece : inPieceBowl->pieces) piece->after(delay, moveBy(1, {400, 0}));
}

// Slides show a drag from start to goal, jumps show a tap. The points are fixed on the screen, so
// a tool whose place is changed in toolCome needs its hint changed here as well.
void foccacio_cake::handoneway(Hint hint) {
    const auto slide = [this](Vec2 from, Vec2 to) { hand->handoneway1({from, to}); };
    const auto tap = [this](Vec2 at) { hand->handJump(at); };
    switch (hint) {
        // The fingertip ends in the middle of the bowl, well inside where the mixer's beaters reach the dough.
        case Hint::ToolToBowl: return slide({233, 90}, {519, 390});
        // Both eggs end at the same point and differ only in where the finger starts.
        case Hint::SecondEgg: return slide({311, 94}, {357, 281});
        case Hint::FirstEgg: return slide({142, 92}, {357, 281});
        case Hint::DoughToTray: return slide({807, 283}, {296, 292});
        case Hint::Press: return tap({443, 452});
        case Hint::Hole: return tap({468, 404});
        case Hint::NutBowl: return tap({233, 97});
        case Hint::VegetableToBoard: return slide({241, 85}, {572, 331});
        case Hint::StoveKnob: return tap({798, 32});
        case Hint::ToolToMiddle: return slide({200, 62}, {497, 329});
        case Hint::ClosedDoor: return tap({352, 538});
        case Hint::OpenDoor: return tap({464, 169});
        case Hint::TrayIn: return slide({586, 108}, {395, 426});
        case Hint::OvenKnob: return tap({181, 401});
        case Hint::TrayOut: return slide({410, 406}, {842, 84});
        // Ends close to {684, 402}, where toolCome puts the plate.
        case Hint::CakeToPlate: return slide({464, 146}, {710, 390});
    }
}

}  // namespace zembrolia

// The order of the recipe: what slides in for each step, and what slides out after it.

#include "recipes/paella/paella.h"

namespace zembrolia {

using namespace paella;

// Drives the recipe by one shared counter, which names the group to come or to go, and two timers,
// one for arrivals and one for departures. The stages call bring or sendAway when they are done;
// ToolCome then starts the stage that the counter names, and ToolOut clears one away and mostly
// brings the next. The counter changes at once and not when the delay is over, so a second call
// made in the meantime replaces the group that was waiting.
void Spanish_Paella::bring(Group group, double delay) {
    toolCounter = group;
    arrivalTimer.once(delay);
}

void Spanish_Paella::sendAway(Group group, double delay) {
    toolCounter = group;
    departureTimer.once(delay);
}

// Departures fall through to the default and do nothing here. The stove comes twice by the same
// method, and the step passed to it tells lightStove which group follows.
void Spanish_Paella::ToolCome() {
    switch (toolCounter) {
        case Group::BoardAndBulb: return bringBoardAndBulb();
        case Group::FlatKnife: return bringFlatKnife();
        case Group::Cloves: return offerCloves();
        case Group::Clove1: return bringKnifeForClove(1);
        case Group::Clove2: return bringKnifeForClove(2);
        case Group::Clove3: return bringKnifeForClove(3);
        case Group::Clove4: return bringKnifeForClove(4);
        case Group::Sausage: return bringSausage();
        case Group::Stove: return bringStove(AwaitKnob);
        case Group::Jug: return bringJug();
        case Group::RawSquid: return bringRawSquid();
        case Group::Tongs: return bringTongs();
        case Group::SquidBoard: return bringSquidBoard();
        case Group::StoveAgain: return bringStove(AwaitKnobAgain);
        case Group::Oil: return bringOil();
        case Group::Onion: return bringOnion();
        case Group::Garlic: return bringGarlic();
        case Group::GarlicSpoon: return bringGarlicSpoon();
        case Group::Peppers: return bringPeppers();
        case Group::Chorizo: return bringChorizo();
        case Group::ChorizoSpoon: return bringChorizoSpoon();
        case Group::Chicken: return bringChicken();
        case Group::FriedSquid: return bringFriedSquid();
        case Group::Cuttlefish: return bringCuttlefish();
        case Group::Ketchup: return bringKetchup();
        case Group::Stock: return bringStock();
        case Group::Salt: return bringSalt();
        case Group::Rice: return bringRice();
        case Group::RiceSpoon: return bringRiceSpoon();
        case Group::Prawns: return bringShellfish(prawns, AwaitPrawn);
        // The hand begins on the fourth clam, so it ends on that clam's place.
        case Group::Clams:
            return bringShellfish(clams, AwaitClam, {kTrayToPan.from, clams.guides[4]->position() - kHintFingertip});
        case Group::Lid: return bringLid();
        case Group::LidOff: return askForLidOff();
        // Reached from removeLid and not by counting up; turning the knob then brings the lemon.
        case Group::StoveOff: return askForStoveOff();
        case Group::Lemon: return bringLemon();
        case Group::Parsley: return bringParsley();
        case Group::Plates: return bringPlates();
        default: return;
    }
}

// The cases that return look after their own sound and successor. Those that break share the
// ending below, which works because an arrival's number follows that of the departure before it:
// SaltLeaves (54) brings Rice (55).
void Spanish_Paella::ToolOut() {
    switch (toolCounter) {
        // These have a sound and a pace of their own.
        case Group::FlatKnifeLeaves: return removeFlatKnife();
        // The argument is the clove to fetch, not the one just chopped.
        case Group::Clove1Chopped: return fetchNextClove(2);
        case Group::Clove2Chopped: return fetchNextClove(3);
        case Group::Clove3Chopped: return fetchNextClove(4);
        case Group::GarlicLeaves: return removeGarlic();
        case Group::SausageLeaves: return removeSausage();
        case Group::StoveLeaves: return removeStove();
        case Group::SquidBoardLeaves: return removeSquidBoard();
        case Group::LidLeaves: return removeLid();
        case Group::ParsleyLeaves: return takePanOffStove();

        case Group::JugLeaves: dismiss(waterJug); break;
        case Group::OilLeaves: dismiss(oilBottle); break;
        case Group::KetchupLeaves: ketchupBottle->run(exitRight(kBottle)); break;
        case Group::StockLeaves: stockBowl->run(moveTo(0.5, kBottle + kOffRight)); break;
        case Group::SaltLeaves: saltThumb->run(exitRight(kBottle)); break;
        case Group::RiceLeaves: removeRiceBowl(); break;
        case Group::GarlicSpoonLeaves:
        case Group::ChorizoSpoonLeaves:
        case Group::RiceSpoonLeaves: removeSpoon(); break;
        // The bubbles go as well, and then the tray leaves as in the cases below.
        case Group::ChorizoLeaves: std::ranges::for_each(oilBubbles, dismiss); [[fallthrough]];
        case Group::OnionLeaves:
        case Group::GarlicTrayLeaves:
        case Group::FriedSquidLeaves:
        case Group::CuttlefishLeaves:
        case Group::PrawnsLeave:
        case Group::ClamsLeave:
        case Group::LemonLeaves: removeTray(); break;
        default: return;
    }
    audio::play("whoosh.mp3");
    // Counts on the counter still naming the departure. If removeRiceBowl, say, set it to
    // RiceSpoon (57) itself, this would ask for 58, which ToolCome ignores, and the recipe would
    // stand still.
    bring(following(toolCounter), 0.8);
}

}  // namespace zembrolia

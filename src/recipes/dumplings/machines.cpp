// Onion and garlic go through the mixer, and the meat through the mincer.

#include "recipes/dumplings/dumplings.h"

namespace zembrolia {
namespace {

// The plate and its load are put on this one point, from which the pieces then fly into the mixer
// one after another.
constexpr Vec2 kPlateTipped{462, 594};
constexpr Numbered<Vec2, pelmeni::kCloves> kClovesInMixer{
    {{{572, 294}, {629, 275}, {685, 300}, {695, 340}, {628, 331}, {613, 302}}}};
constexpr Numbered<Vec2, 4> kSlicesInMixer{{{{611, 283}, {647, 300}, {646, 320}, {599, 320}}}};

}  // namespace

// Runs the steps in order through the state variables: lid off, plate, lid on, switch on, switch
// off, meat, button. The lid and the switch are tapped twice, so they wait first in Armed and
// later in ArmedAgain.
void pelmeni::touchMachines(Vec2 touch) {
    const Vec2 onMixer = kMixerParts[4];
    if (taps(mixerLidState, mixerLid(), touch)) {
        mixerLid()->run(jumpTo(0.5, onMixer, {.height = 30}), moveTo(0.5, {856, 148}), [this] {
            mixerPlateState = Tool::Armed;
            handoneway(Hint::PlateToMixer);
        });
    }
    if (hand->picksUp(mixerPlateState, workPlate, touch)) workPlate->setImage("use_plate_pelmeni2.png");
    if (taps(mixerLidState, mixerLid(), touch, Tap::ArmedAgain)) {
        // tipPlate has raised the glass to 1, so the lid needs a higher value to pass in front of
        // it.
        mixerLid()->setGlobalZ(1.1);
        mixerLid()->run(moveTo(0.5, onMixer), jumpTo(0.5, onMixer, {.height = 30}), [this] {
            mixerSwitchState = Tap::Armed;
            handoneway(Hint::MixerSwitch);
        });
    }
    if (taps(mixerSwitchState, mixerSwitch, touch)) startMixer();
    // The touch that starts the mixer cannot also stop it, because startMixer sets ArmedAgain 3
    // seconds later.
    if (taps(mixerSwitchState, mixerSwitch, touch, Tap::ArmedAgain)) stopMixer();
    hand->picksUp(meatState, meat, touch);
    if (taps(meatButtonState, meatMachineButton, touch)) minceMeat();
}

void pelmeni::dragToMachines(Vec2 touch) {
    if (mixerPlateState == Tool::Held) {
        // The load consists of separate sprites, not children of the plate, so it has to be moved
        // along. This comes before the target test so that tipPlate has the last word on the
        // positions.
        for (Node* item : plateLoad()) item->setPosition(touch);
    }
    if (carries(mixerPlateState, workPlate, touch, {617, 433, 3, 3})) tipPlate();
    if (carries(meatState, meat, touch, {694, 576, 2, 2})) {
        meat->setPosition({611, 546});
        meatButtonState = Tap::Armed;
        handoneway(Hint::MeatButton);
    }
}

// Sends back whatever is still held when the finger lifts, and repeats the hint. The plate's load
// flies separately to the same point.
void pelmeni::releaseAtMachines() {
    if (mixerPlateState == Tool::Held) {
        handoneway(Hint::PlateToMixer);
        runOnAll(plateLoad(), backOut(moveTo(0.5, kPlateByBoard)));
        flyHome(mixerPlateState, workPlate, kPlateByBoard);
    }
    if (meatState == Tool::Held) {
        handoneway(Hint::MeatToMachine);
        flyHome(meatState, meat, kMeat);
    }
}

// The cloves and onion slices 1 to 4. The vector is built anew on each call and holds plain
// pointers that it does not own.
std::vector<Sprite*> pelmeni::plateLoad() const {
    std::vector<Sprite*> load(garlicCloves.begin(), garlicCloves.end());
    std::ranges::copy(onionPieces.range(1, 4), std::back_inserter(load));
    return load;
}

// Empties the plate with staggered delays. Clove i starts at 0.3 * (i - 1) and slice i at 0.3 * (i
// + 1), so slice 1 leaves at 0.6 s together with clove 3. At 1.7 s the load is hidden and the mix
// shown, and at 2.1 s the plate is back and toolGo takes over.
void pelmeni::tipPlate() {
    workPlate->setRotation(50);
    workPlate->setPosition(kPlateTipped);
    for (Node* item : plateLoad()) item->setPosition(kPlateTipped);
    // Brings the glass in front of the falling pieces, so they appear to drop inside it. stopMixer
    // sets it back to 0.
    mixerGlass()->setGlobalZ(1);
    loopSound.start("place_item_on_tray.mp3");

    for (int i = 1; i <= kCloves; ++i) garlicCloves[i]->after(0.3 * (i - 1), moveTo(0.5, kClovesInMixer[i]));
    for (int i = 1; i <= kSlicesInMixer.size(); ++i) {
        onionPieces[i]->run(wait(0.3 * (i + 1)), moveTo(i == 2 ? 0.6 : 0.5, kSlicesInMixer[i]), hide());
    }
    after(1.7, [this] {
        workPlate->setImage("use_plate_pelmeni.png");
        onionGarlicMix->setVisible(true);
        setAllVisible(plateLoad(), false);
    });

    const auto tiltBack = [this] {
        loopSound.stop();
        workPlate->setRotation(0);
        toolEndParticle(mixerGlass()->position());
    };
    workPlate->run(wait(1.6), tiltBack, moveTo(0.5, kPlateByBoard), [this] { toolGo(Departure::MixerPlate); });
}

// The animation, the shaking and the sound run without end until stopMixer stops them. The second
// tap is accepted after 3 seconds, so the mixer runs at least that long.
void pelmeni::startMixer() {
    mixerSwitch->setRotation(30);
    loopSound.start("mixer.mp3");
    onionGarlicMix->run(forever(animate(numbered("onine_Garlic_mix_0{}_pelmeni.png", 2, 3), 0.5)));
    mixerLayer->run(forever(rotateTo(0.1, 1), rotateTo(0.1, 0), rotateTo(0.1, -1)));
    after(3, [this] {
        mixerSwitchState = Tap::ArmedAgain;
        handoneway(Hint::MixerSwitch);
    });
}

void pelmeni::stopMixer() {
    mixerGlass()->setGlobalZ(0);
    mixerSwitch->setRotation(0);
    loopSound.stop();
    onionGarlicMix->stopActions();
    mixerLayer->stopActions();

    // Runs when the flash has reached full white, so the exchange of the two machines is not seen.
    // The meat can be picked up after the white has faded, 2.2 s after the tap.
    const auto changeToMincer = [this] {
        setAllVisible(mixerParts, false);
        setAllVisible(std::array{mixerSwitch, onionGarlicMix}, false);
        setAllVisible(std::array{meatMachine, meatMachineFront, meatMachineButton, meat, workPlate}, true);
        workPlate->setPosition({227, 224});
    };
    whiteFlash->run(wait(1), fadeTo(0.5, 255), changeToMincer, wait(0.2), fadeTo(0.5, 0), [this] {
        meatState = Tool::Armed;
        handoneway(Hint::MeatToMachine);
    });
}

/// The meat sinks between the machine and its front, and comes out from behind both as mince.
void pelmeni::minceMeat() {
    meatMachine->setGlobalZ(0.8);
    meat->setGlobalZ(0.9);
    meatMachineButton->setGlobalZ(1.1);
    meatMachineButton->setImage("Meat_Machine_Button2_pelmeni.png");
    loopSound.start("mixer.mp3");

    const auto coverMeat = [this] { meatMachineFront->setGlobalZ(1); };
    const auto passBehind = [this] { meat->setGlobalZ(0); };
    const auto stopMotor = [this] { loopSound.stop(); };
    // The drop takes 1 + 2 = 3 s and ends hidden, already in place and with the new image for
    // coming out. Raising the front after the shrinking is what lets the meat sink behind it.
    meat->run(scaleTo(1, 0.5), coverMeat, place({711, 546}), moveTo(2, {711, 380}), hide(), passBehind,
              place({508, 299}), becomes("Meat_Crushed_pelmeni.png"));
    // Runs beside the first sequence. Its 3.2 s wait must stay longer than those 3 s, or hide()
    // would undo show(). The motor stops at 3.2 + 0.5 + 3 = 6.7 s, and the last move ends at 7.7
    // s, when the flash begins.
    meat->run(wait(3.2), show(), scaleTo(0.5, 0.8), moveTo(3, {308, 299}), stopMotor, moveTo(1, {220, 236}),
              becomes("meat_mix_01_pelmeni.png"), scaleTo(0, 0.7));

    const auto changeToBowl = [this] {
        setAllVisible(std::array{meatMachine, meatMachineFront, meatMachineButton, workPlate}, false);
        setAllVisible(std::array{mixBowl, mixBowlShadow}, true);
        meat->setPosition({549, 329});
        // Undoes the scale of 0.7 left by the mincing.
        meat->setScale(1);
    };
    whiteFlash->run(wait(7.7), fadeTo(0.5, 255), changeToBowl, fadeTo(0.5, 0), [this] { toolCome(Arrival::Sauce); });
}

}  // namespace zembrolia

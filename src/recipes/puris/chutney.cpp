// Mint, ginger, coriander and a chili are ground in the mixer and poured into a glass bowl.

#include "recipes/puris/puris.h"

namespace zembrolia {
namespace {

constexpr Vec2 kTippingPlace{715, 650};
// The chutney's offset from the jar, as built in the layout: {501, 274} less {500, 310}. takeJar
// hands it on so that both travel as one.
constexpr Vec2 kChutneyInJar{1, -36};

// `start` is where the piece leaves the tilted bowl; `landing` is where its twin comes to rest in
// the jar.
struct Fall {
    Vec2 start;
    Vec2 landing;
};
constexpr Numbered<Fall, paniPuri::kIngredients> kFalls{{{{kTippingPlace, {501, 248}},
                                                          {kTippingPlace, {501, 238}},
                                                          {kTippingPlace, {480, 250}},
                                                          {{705, 660}, {521, 238}}}}};

}  // namespace

void paniPuri::takeMintBowl(int ingredient, Hint hint) {
    // The bowl comes first because putBack and tipTouches measure from the first piece held. The
    // ingredient carries its offset on the bowl; the rim needs none.
    pickUp(mintBowl, {{mintBowl}, {bowlIngredients[ingredient], kOnBowl[ingredient]}, {mintBowlRim}}, invite(hint));
}

void paniPuri::dragIngredient(int ingredient) {
    if (!mintBowl->intersects(jarTarget)) return;
    // Picking up has already advanced one step, so each ingredient takes two. That is the spacing
    // turnFrom counts by: distance 0 is the first turn, 2 the second.
    advance(1);
    mintBowl->run(tipOver(kTippingPlace, 1.5), goHome());
    // Moves like the bowl but without goHome, which would play the putting-back sound a second
    // time.
    mintBowlRim->run(tipOver(kTippingPlace, 1.5), moveTo(0.5, heldToolHome));

    // Above the jar its twin takes over, and squeezes through the chute of the cap.
    const Fall& fall = kFalls[ingredient];
    // Hidden after 0.1 + 0.1 + 0.3 = 0.5, exactly when the twin below shows at the same place.
    bowlIngredients[ingredient]->run(moveTo(0.1, fall.start), rotateTo(0.1, -60), moveTo(0.3, kAboveJar), hide(),
                                     moveTo(0.1, kMintBowlParked), show());
    jarIngredients[ingredient]->run(wait(0.5), show(), scaleTo(0.1, {0.5, 1}), moveTo(0.5, {570, 360}), scaleTo(0.1, 1),
                                    moveTo(0.5, fall.landing));
    playFor(1.5, "spa_flower.mp3");

    // The bowl is home at 2.3: 1.8 for the tipping and 0.5 for the way back.
    if (ingredient < kIngredients) return changeTools(2.3);
    toolCompleteTimer.once(2.3);
    toolOutTimer.once(2.5);
    after(4, invite(Tap::Mixer));
}

// What startMixer shakes and stopMixer must still again. The ingredients are left out, as they
// spin once and vanish after 0.5.
std::array<Sprite*, 6> paniPuri::shakingParts() const {
    return {mixerBase, jarBack, jarFront, capBack, capFront, mixAnim};
}

void paniPuri::startMixer() {
    acceptTap(Step::AwaitMixerOff, "tapbutton.mp3");
    mixerButton->run(rotateTo(0.1, 90));
    runOnAll(jarIngredients, sequence(rotateBy(0.1, 360), wait(0.4), hide()));
    runOnAll(shakingParts(), forever(rotateTo(0.1, 1), rotateTo(0.1, 0), rotateTo(0.1, -1)));
    loopSound.start("Mixture.mp3");
    after(0.1, [this] { mixerAnimation(); });
    after(3.3, invite(Tap::Mixer));
}

void paniPuri::mixerAnimation() {
    mixAnim->run(show(), forever(animate(numbered("mix_anim_{}_pani_puri.png", 1, 2), 0.2)));
}

void paniPuri::stopMixer() {
    loopSound.stop();
    acceptTap(Step::AwaitCap, "tapbutton.mp3");
    mixerButton->run(rotateTo(0.1, 0));
    // Also ends the frames that mixerAnimation runs on mixAnim. The jar and cap must be still
    // before they are moved by hand, since the shaking has no end of its own.
    for (Sprite* part : shakingParts()) part->stopActions();
    mixAnim->setVisible(false);
    mixedChutney->setVisible(true);
    toolCompleteTimer.once(0.1);
    toolComeTimer.once(1.2);
    after(2.5, invite(Hint::CapOff));
}

void paniPuri::dragCap() {
    if (!capFront->intersects(capTarget)) return;
    step = Step::AwaitJar;
    // Front and back are separate sprites and must make the same moves, or the cap would come
    // apart.
    runOnAll({capFront, capBack}, sequence(moveTo(0.1, {175, 175}), jumpBy(0.5, {0, 0}, {.height = 10, .jumps = 2})));
    toolCompleteTimer.once(0.8);
    after(2, invite(Hint::JarToBowl));
}

void paniPuri::takeJar() {
    pickUp(jarFront, {{jarFront}, {jarBack}, {mixedChutney, kChutneyInJar}}, invite(Hint::JarToBowl));
}

void paniPuri::dragJar() {
    if (!jarFront->intersects(chutneyBowl)) return;
    step = Step::AwaitJug;
    runOnAll({jarBack, jarFront}, sequence(moveTo(0.1, {668, 330}), rotateTo(0.1, 60)));
    // Upright, the chutney sits {1, -36} from the jar; with the jar tilted by 60 that becomes
    // {-30, -15}. It fades from 0.2 to 2.2, in time with the bowl filling up.
    mixedChutney->run(moveTo(0.1, {638, 315}), rotateTo(0.1, 60), fadeTo(2, 0), hide());
    chutneyStream->run(showWhilePouring());
    // Half size, to match the bowl, which is built at scale 0.5.
    chutneyFill->after(0.2, scaleTo(2, 0.5));
    loopFor(2, "water_pouring_sound.mp3");
    toolCompleteTimer.once(2.2);
    flashTimer.once(3.5);
    toolComeTimer.once(5);
}

}  // namespace zembrolia

// The mince gets sauce, salt and pepper, and is stirred until the bar is full.

#include "recipes/dumplings/dumplings.h"

namespace zembrolia {
namespace {

constexpr const char* kSauceBowlAtRest = "flour_chatni_bowl_pelmeni_replace.png";
constexpr const char* kMixToolClean = "mix_tool_01_pelmeni.png";
constexpr Vec2 kShaking{733, 635};
// The pepper picture needs this turn to look upright in the hand; shakePepper tips it to -40 and
// then turns it back.
constexpr double kPepperUpright = 85;
// From the finger to the end that stirs: a finger at (500, 500) puts the probe at (523, 397).
constexpr Vec2 kMixToolHead{23, -103};
/// Only a finger in here fills the bar.
constexpr Rect kStirringWindow{373, 371, 257, 138};

}  // namespace

// The sauce bowl is dragged as it is and merely changes its picture, while the shakers and the mix
// tool swap a thumb for a separate tool.
void pelmeni::touchFilling(Vec2 touch) {
    if (hand->picksUp(sauceState, sauceBowlThumb, touch)) sauceBowlThumb->setImage("flour_chatni_bowl_pelmeni_use.png");
    if (hand->picksUp(fillingSaltState, saltThumb, touch)) liftTool(saltThumb, saltTool, touch);
    if (hand->picksUp(pepperState, pepperThumb, touch)) {
        liftTool(pepperThumb, pepperTool, touch);
        pepperTool->setRotation(kPepperUpright);
    }
    if (hand->picksUp(mixToolState, mixToolThumb, touch)) {
        liftTool(mixToolThumb, mixTool, touch);
        showProgress();
    }
}

void pelmeni::dragFilling(Vec2 touch) {
    // Adds the resting offset of (3, 26), so the sauce stays in the bowl: a finger at (600, 500)
    // puts it at (603, 526).
    if (sauceState == Tool::Held) sauceBowl->setPosition(touch + kSauce - kSauceBowl);
    if (carries(sauceState, sauceBowlThumb, touch, kOverMiddle)) pourSauce();
    if (carries(fillingSaltState, saltTool, touch, kOverMiddle)) shakeSalt(meat, Departure::FillingSalt);
    if (carries(pepperState, pepperTool, touch, kOverMiddle)) shakePepper();
    // The mix tool has no single target to reach, so each move of the finger is a stroke of its
    // own.
    if (mixToolState == Tool::Held) stir(touch);
}

// Sauce and bowl are two sprites, and both must be sent back. Letting go of the mix tool leaves
// the bar's percentage alone, so stirring later goes on from there.
void pelmeni::releaseFilling() {
    if (sauceState == Tool::Held) {
        handoneway(Hint::ToolToMiddle);
        sauceBowl->run(backOut(moveTo(1, kSauce)));
        flyHome(sauceState, sauceBowlThumb, kSauceBowl, becomes(kSauceBowlAtRest), 1);
    }
    if (fillingSaltState == Tool::Held) returnTool(fillingSaltState, saltThumb, saltTool);
    if (pepperState == Tool::Held) returnTool(pepperState, pepperThumb, pepperTool);
    if (mixToolState == Tool::Held) {
        returnTool(mixToolState, mixToolThumb, mixTool);
        stopStirring();
    }
}

/// `sauceBowl` is the sauce itself, which stays on the mince until it is stirred in.
void pelmeni::pourSauce() {
    loopSound.start("garden_pouring_seeds.mp3");
    sauceParticle->setVisible(true);
    sauceBowlThumb->setRotation(300);
    sauceBowlThumb->setPosition({597, 616});
    // The bowl stays tilted for 1 second. The sauce starts to fall at 0.8 and lands at 1.0, just
    // as the bowl rights itself, and toolGo follows at 1.6.
    sauceBowlThumb->run(wait(1), rotateTo(0.1, 0), moveTo(0.5, kSauceBowl), becomes(kSauceBowlAtRest),
                        [this] { toolGo(Departure::Sauce); });
    sauceBowl->setRotation(300);
    sauceBowl->setPosition({574, 631});
    sauceBowl->run(wait(0.8), moveTo(0.2, {523, 352}), [this] {
        sauceBowl->setRotation(0);
        sauceParticle->setVisible(false);
        loopSound.stop();
    });
}

/// Starts the sprinkling, and gives the shaker's three shakes and what ends them.
Action pelmeni::shake(Node* shaker, Node* grains, const Node* food) {
    // Three trips of 30 to the right and back take 3 seconds. Shaker and grains use the same
    // pattern to keep in step, and the grains start at once, so the caller must run the returned
    // action without delay.
    const auto shakeAbout = [](Vec2 at) { return repeat(3, moveTo(0.5, at + Vec2{30, 0}), moveTo(0.5, at)); };
    shaker->setPosition(kShaking);
    grains->setVisible(true);
    grains->run(shakeAbout(kSprinkle));
    loopSound.start("powder.mp3");
    return sequence(shakeAbout(kShaking), [=, this] {
        toolEndParticle(food->position());
        loopSound.stop();
        grains->setVisible(false);
    });
}

// The food and the departure come from the caller, so the same salt shaker can serve more than one
// step.
void pelmeni::shakeSalt(const Node* food, Departure departure) {
    saltTool->setImage("Salt_use_pelmeni_replace.png");
    saltTool->run(shake(saltTool, saltParticle, food), becomes("Salt_use_foccacio_cake.png"), putAway(departure));
}

void pelmeni::shakePepper() {
    pepperTool->setRotation(-40);
    pepperTool->run(shake(pepperTool, pepperParticle, meat), rotateTo(0.2, kPepperUpright), putAway(Departure::Pepper));
}

// The bar counts moves of the finger and not time: 0.5 a move, so from empty it takes 199 moves
// inside the window to reach 99.5.
void pelmeni::stir(Vec2 touch) {
    mixTool->setPosition(touch);
    mixTool->setGlobalZ(0.2);
    // Set clean on every move and dirtied again further down, so the tool looks clean as soon as
    // it leaves the window.
    mixTool->setImage(kMixToolClean);
    touchFollower->setPosition(touch + kMixToolHead);
    // Contact is judged by the probe at the tool's head, while the window below is tested against
    // the finger itself. Off the mince, sound and pictures stop.
    if (!touchFollower->intersects(meat)) return stopStirring();

    sauceBowl->setVisible(false);
    if (!kStirringWindow.contains(touch)) return;
    mixTool->setImage("mix_tool_02_pelmeni.png");
    // The follower's wait lets one turn of sound and pictures end before the next begins.
    if (!touchFollower->isRunningActions()) {
        touchFollower->run(wait(1.46));
        stirSound = audio::play("bowl_mix_new-slower.mp3");
        meat->run(animate(numbered("meat_mix_0{}_pelmeni.png", 2, 4), 0.5));
    }
    progressBar->setPercent(progressBar->percent() + 0.5F);
    if (progressBar->percent() >= 99.5F) finishStirring();
}

void pelmeni::stopStirring() {
    audio::stop(stirSound);
    meat->stopActions();
}

void pelmeni::finishStirring() {
    // Set first, so that later drags no longer find the tool Held and cannot finish the step
    // twice.
    mixToolState = Tool::Stirred;
    stopStirring();
    meat->setImage("meat_mix_04_pelmeni.png");
    toolEndParticle(meat->position());
    mixTool->setImage(kMixToolClean);
    mixTool->run(moveTo(0.5, kToolHome), hide(), [this] { toolGo(Departure::MixTool); });
    // Leaves the full bar in sight for a second.
    after(1, [this] { clearProgress(); });
}

// Does not touch the percentage, which lets a mix tool that was put down resume.
void pelmeni::showProgress() {
    progressBack->setScale(1);
    progressBar->setScale(1);
}

// The reset to 0 matters for frying, which fills the same bar from wherever it stands.
void pelmeni::clearProgress() {
    progressBack->setScale(0);
    progressBar->setScale(0);
    progressBar->setPercent(0);
}

}  // namespace zembrolia

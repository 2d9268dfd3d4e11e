// What slides in and out between the steps, the hands that show what to do with it, and the praise.

#include "recipes/puris/puris.h"

namespace zembrolia {

// Picks the tool from `step` alone and slides it in. The mint ingredients and the shakers are
// asked for first, and the switch handles the steps that remain. Where a glide ends in invite(),
// touches are freed and the hint starts only once the tool has arrived.
void paniPuri::ToolCome() {
    audio::play("tool_come.mp3");
    // Bowl, ingredient and rim are separate nodes that must glide to one place together, the
    // ingredient shifted by its kOnBowl offset. Only the bowl carries the invite, so the hint
    // starts once.
    const auto bringMintBowl = [this](int ingredient, Hint hint) {
        constexpr Vec2 kMintBowl{890, 105};
        mintBowl->run(glideTo(kMintBowl), invite(hint));
        bowlIngredients[ingredient]->run(glideTo(kMintBowl + kOnBowl[ingredient]));
        mintBowlRim->run(glideTo(kMintBowl));
    };

    if (const int ingredient = turnFrom(Step::AwaitMint, kIngredients))
        return bringMintBowl(ingredient, Hint::BowlToJar);
    if (const Shaker* shaker = currentShaker()) return shaker->thumb->run(glideTo({890, 175}), invite(Hint::ToBowl));
    switch (step) {
        case Step::AwaitBread: return bread.thumb->run(glideTo({815, 80}), invite(Hint::ToDough));
        case Step::AwaitCutter:
            return cutter->run(glideTo({900, 125}), invite(Hint::ToDough), [this] {
                // The sheet and its outlines wait for the cutter, as this runs after the glide and
                // the invite.
                cutSheet->setVisible(true);
                setAllVisible(shapeOutlines, true);
            });
        case Step::AwaitCutPuris:
            // The sheet under the cut one goes, so that each puri leaves a hole.
            return puriPlate->run(glideTo({865, 75}), invite(Tap::CutPuri), [this] {
                flour->setVisible(false);
                setAllVisible(cutRings, true);
            });
        case Step::AwaitOil: return oil.thumb->run(glideTo({900, 325}), invite(Hint::OilToPan));
        case Step::AwaitSkimmer:
            skimmerTop->run(glideTo({975, 375}));
            return skimmer->run(glideTo({975, 375}), invite(Hint::SkimmerToPan));
        case Step::AwaitCap: return runOnAll({chutneyBowl, chutneyBowlRim}, glideTo(chutneyFill->position()));
        case Step::AwaitJug: return jug.thumb->run(glideTo({890, 175}), invite(Hint::ToBowl));
        case Step::AwaitBigSpoon: return bigSpoon->run(glideTo({860, 175}), invite(Hint::ToBowl));
        case Step::AwaitOnion: return onionBowl.thumb->run(glideTo({875, 125}), invite(Hint::ToBowl));
        case Step::AwaitLeaves: return bringMintBowl(kCoriander, Hint::ToBowl);
        case Step::AwaitWoodSpoon: return woodSpoon->run(glideTo({890, 200}), invite(Hint::ToBowl));
        default: return;
    }
}

/// By now `step` awaits the tool after the one that leaves.
void paniPuri::ToolOut() {
    audio::play("tool_back.mp3");
    // Keeps the tool's height and changes x only, so it slides straight out sideways from wherever
    // it stood.
    const auto sendAway = [](const Tool& tool) { tool.thumb->run(glideTo({1200, tool.thumb->position().y})); };
    switch (step) {
        // A case names the coming tool but moves the leaving one: once the cutter is awaited, it
        // is the bread that goes.
        case Step::AwaitCutter: return bread.inHand->run(glideTo({1300, 148}));
        case Step::AwaitCutPuris: return cutter->run(glideTo({1200, 125}));
        case Step::AwaitRawPuri: return sendAway(oil);
        case Step::AwaitMint: return runOnAll({skimmer, skimmerTop}, glideTo({1300, 375}));
        case Step::AwaitGinger:
        case Step::AwaitCoriander:
        case Step::AwaitChili:
        case Step::AwaitMixerOn:
        // The bowl is needed again, so between ingredients it goes to its parking place.
        // AwaitPepper belongs here because the bowl also brought the leaves in AwaitLeaves.
        case Step::AwaitPepper: return runOnAll({mintBowl, mintBowlRim}, glideTo(kMintBowlParked));
        case Step::AwaitWaterSalt: return sendAway(jug);
        case Step::AwaitWaterChaat:
        // Salt is used twice, in the water and in the masala, so two different steps can follow
        // it. The chaat below has two for the same reason.
        case Step::AwaitChaat: return sendAway(salt);
        case Step::AwaitBigSpoon:
        case Step::AwaitChilli: return sendAway(chaat);
        case Step::AwaitLeaves: return runOnAll({onionBowl.inHand, onionBowlRim}, glideTo({1200, 125}));
        case Step::AwaitCumin: return sendAway(pepper);
        case Step::AwaitSalt: return sendAway(cumin);
        case Step::AwaitWoodSpoon: return sendAway(chilli);
        default: return;
    }
}

// Changes the scene behind a white screen. The white takes 0.7 seconds to become full, the old
// nodes hide and the next layer shows at that moment, and the last 0.3 seconds uncover the result.
// `step` must already be the first one of the next stage.
void paniPuri::flashLight() {
    constexpr double kToWhite = 0.7;
    whiteFlash->run(fadeTo(kToWhite, 255), fadeTo(0.3, 0));
    const Action vanish = sequence(wait(kToWhite), hide());
    const auto swap = [&](std::initializer_list<Node*> finished, Layer* next) {
        runOnAll(finished, vanish);
        next->after(kToWhite, show());
    };
    switch (step) {
        case Step::AwaitStove: runOnAll(cutPuris, vanish); return swap({cutSheet}, fryingLayer);
        case Step::AwaitMint: return swap({fryingLayer, puriPlate}, chutneyLayer);
        case Step::AwaitJug: return swap({chutneyLayer, chutneyBowl, chutneyBowlRim, chutneyFill}, waterLayer);
        case Step::AwaitOnion: return swap({waterLayer}, masalaLayer);
        case Step::AwaitCracks: return swap({masalaLayer}, fillingLayer);
        case Step::AwaitPlate: return swap({fillingLayer}, plateLayer);
        default: return;
    }
}

/// Praises the step, sends its tool away and brings the next.
void paniPuri::changeTools(double praiseIn) {
    // The three timers run side by side from now. dragJug passes 2.8, which puts the praise at 2.8
    // seconds, the leaving tool at 3 and the next one at 4.5. Set `step` first, since ToolOut and
    // ToolCome look it up when they run.
    toolCompleteTimer.once(praiseIn);
    toolOutTimer.once(praiseIn + 0.2);
    toolComeTimer.once(praiseIn + 1.7);
}

void paniPuri::HandOneWay(Hint hint) {
    const auto slide = [this](Vec2 from, Vec2 to) { traceHint(hintHand, {from, to}, 1); };
    switch (hint) {
        case Hint::ToDough: return slide({891, 63}, {553, 250});
        case Hint::OilToPan: return slide({940, 250}, {400, 450});
        case Hint::PuriToPan: return slide({915, 75}, {475, 250});
        case Hint::BowlToJar: return slide({940, 75}, {658, 586});
        case Hint::CapOff: return slide({575, 464}, {125, 55});
        case Hint::JarToBowl: return slide({586, 233}, {915, 70});
        case Hint::ToBowl: return slide({928, 140}, {524, 355});
        case Hint::SkimmerToPan: return slide({940, 250}, skimmerHintEnd());
        case Hint::MasalaToPuri: return slide({160, 190}, fillingHintEnd(Puri::Cracked));
        case Hint::WaterToPuri: return slide({633, 450}, fillingHintEnd(Puri::WithMasala));
    }
}

void paniPuri::HandIndication(Tap tap) {
    // One beat lasts a second and repeats without end, so something else has to stop the hand. It
    // touches only visibility and scale, which leaves the position set below alone.
    tapHand->run(forever(show(), scaleTo(0.5, 0.9), scaleTo(0.5, 1)));
    switch (tap) {
        case Tap::Bread: return tapHand->setPosition({590, 140});
        case Tap::Stove: return tapHand->setPosition({524, 40});
        case Tap::Mixer: return tapHand->setPosition({525, 51});
        case Tap::CutPuri: return tapHand->setPosition({515, 278});
        case Tap::Crack: return tapHand->setPosition({795, 180});
    }
}

Action paniPuri::invite(Hint hint) {
    // Runs later, at the end of a glide, so the hint is captured by value. A reference to the
    // parameter would be dead by then.
    return [this, hint] {
        touchState = TouchState::Free;
        HandOneWay(hint);
    };
}

Action paniPuri::invite(Tap tap) {
    return [this, tap] {
        touchState = TouchState::Free;
        HandIndication(tap);
    };
}

void paniPuri::celebrate(const std::string& burst, Vec2 at) {
    audio::play("ParticleSound.mp3");
    particles(burst, {.at = at});
    playOneOf(kPraise);
}

}  // namespace zembrolia

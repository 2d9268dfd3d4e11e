// The hand that shows what to do, and the sparkles and praise when it is done.

#include "recipes/dolma/dolma.h"

namespace zembrolia {
namespace {

constexpr std::array kBursts{"okicon_dolma.plist",        "clean_dolma.plist",   "tool_particles_dolma.plist",
                             "color_star_dolma.plist",    "special_dolma.plist", "treesDone_dolma.plist",
                             "teeth_partiles_dolma.plist"};
constexpr std::array kPraise{"amazing.mp3",
                             "awesome.mp3",
                             "perfect 2.mp3",
                             "fantastic 2.mp3",
                             "great 2.mp3",
                             "welldone.mp3",
                             "wonderful.mp3",
                             "you_are_very_telented.mp3",
                             "you_have_got_skills.mp3",
                             "excellent.mp3"};

}  // namespace

void DolmaRecipe::handoneway(Hint hint) {
    switch (hint) {
        case Hint::FoodToBoard: return handoneway1({195, 116}, {603, 294});
        case Hint::Slice: return handoneway1({195, 116}, Vec2{557, 349} + towardsSecondLine(knifeTwo));
        case Hint::Dice: return handoneway1({195, 116}, Vec2{605, 315} + towardsSecondLine(knifeOne));
        case Hint::MeatToMincer: return handoneway1({932, 210}, {588, 516});
        case Hint::LemonToSqueezer: return handoneway1({909, 116}, {585, 434});
        case Hint::ToPan: return handoneway1({971, 102}, {557, 366});
        case Hint::ChopsticksToPan: return handoneway1({882, 238}, {602, 354});
        case Hint::TongsToLeaves: {
            // Until the tips of the tongs are on the next leaf still in the water.
            constexpr Vec2 kHandFromLeaf{115, 15};
            const auto next = std::ranges::find(cleanLeaves, Mark::Free, markOf);
            return handoneway1({554, 497},
                               next != cleanLeaves.end() ? (*next)->position() + kHandFromLeaf : Vec2{563, 284});
        }
        case Hint::SpoonToLeaf: return handoneway1({853, 163}, {438, 468});
        case Hint::TongsToDolmas: {
            // From where the tongs wait, though they may not be there yet, until their tips are on a roll in the pan.
            const auto next = std::ranges::find(cookedDolmas, Mark::Free, markOf);
            if (next != cookedDolmas.end()) handoneway1(kTongs + Vec2{-20, 0}, (*next)->position() + Vec2{99, 81});
            return;
        }
    }
}

/// Once the first line of a cut is done, the hand ends as much further on as the second line lies from the first.
Vec2 DolmaRecipe::towardsSecondLine(const Sprite* knife) const {
    if (repeatCount != 1) return {};
    const auto& lines = knife == knifeOne ? horizontalCutLines : verticalCutLines;
    return lines[2]->position() - lines[1]->position();
}

void DolmaRecipe::handoneway1(Vec2 from, Vec2 to) {
    traceHint(hintHand, {from, to}, 0.5, 1.3);
}

void DolmaRecipe::arrowjump(Pointer pointer) {
    constexpr Numbered<Vec2, 3> kTargets{{{{586, 229}, {784, 36}, {848, 415}}}};
    hintHand->run(forever(jumpTo(0.5, kTargets[static_cast<int>(pointer)], {.height = 10}), show()));
}

void DolmaRecipe::handHide() {
    dismiss(hintHand);
    hintHand->setPosition(kOffStage);
}

void DolmaRecipe::particleTouch(const Node* at) {
    particles(kBursts[randomNumber() % kBursts.size()], {.at = at->position(), .z = 15})->setDuration(0.5);
    audio::play("ParticleSound1.mp3");
}

void DolmaRecipe::appreciate_sound() {
    playOneOf(kPraise);
}

/// `praiseAfter` as a step of a sequence. It takes no time itself.
Action DolmaRecipe::praise(double delay) {
    return [=, this] { praiseAfter(delay); };
}

/// Starts the white flash and takes no time itself. The screen is whitest 0.7 s later.
Action DolmaRecipe::flash() {
    return [this] { whiteFlash->run(whiteOut()); };
}

}  // namespace zembrolia

/*
 * Celebrates a finished step or a finished dish with particles and sound. For a step, one random
 * row of a fixed table supplies both the effect and the voice, so the two stay paired.
 */
#include "recipes/common/step_burst.h"

#include "app/state.h"

namespace zembrolia {
namespace {

struct Burst {
    const char* particles;
    const char* voice;
};

constexpr const char* kBlue = "Blue_.plist";
constexpr const char* kStars = "multiColorStar particle.plist";
constexpr const char* kToolComplete = "ToolComplete.plist";
constexpr const char* kFireworks = "fireworksParticles.plist";

// Fireworks have two rows of the eleven and the other effects three each, so fireworks come up a
// little less often.
constexpr std::array<Burst, 11> kBursts{{
    {kBlue, "you_have_got_skills.mp3"},
    {kStars, "excellent.mp3"},
    {kToolComplete, nullptr},
    {kFireworks, "wonderful.mp3"},
    {kBlue, "great.mp3"},
    {kStars, "fantastic.mp3"},
    {kToolComplete, "welldone.mp3"},
    {kFireworks, "amazing.mp3"},
    {kToolComplete, "you_are_very_telented.mp3"},
    {kStars, "awesome.mp3"},
    {kBlue, "perfect.mp3"},
}};

}  // namespace

void stepBurst(Node& layer, Vec2 at, const char* spareVoice) {
    audio::play("magical_stars.mp3");
    const Burst& burst = kBursts[randomNumber() % kBursts.size()];
    layer.particles(burst.particles, {.at = at});
    // The row's own voice wins over `spareVoice`; if both are null, only the chime is heard.
    if (const char* voice = burst.voice ? burst.voice : spareVoice) audio::play(voice);
}

void ViewEndParticle(Node& layer) {
    layer.particles("View_End.plist", {.at = kScreenCentre});
    audio::play("cheer.mp3");
}

}  // namespace zembrolia

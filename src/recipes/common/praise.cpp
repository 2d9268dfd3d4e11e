/*
 * Plays a random word of praise, alone or together with a short particle burst and a chime. Both
 * kinds of burst share one helper and differ only in particle file and scale; the helper draws a
 * new word each time, so a word may repeat.
 */
#include "recipes/common/praise.h"

namespace zembrolia {
namespace {

constexpr std::array kPraise{"amazing.mp3",
                             "awesome.mp3",
                             "perfect.mp3",
                             "fantastic.mp3",
                             "great.mp3",
                             "welldone.mp3",
                             "wonderful.mp3",
                             "you_are_very_telented.mp3",
                             "you_have_got_skills.mp3",
                             "excellent.mp3"};

void burst(Node& layer, const std::string& file, Vec2 at, double scale) {
    layer.particles(file, {.at = at, .z = 15, .scale = scale})->setDuration(0.5);
    audio::play("QP_Full_Screen1.mp3");
    appreciate_sound();
}

}  // namespace

// `clips` must not be empty, because its size is the divisor. With ten clips, a random 27 leaves 7
// and plays the eighth.
void playOneOf(std::span<const char* const> clips) {
    audio::play(clips[randomNumber() % clips.size()]);
}

void appreciate_sound() {
    playOneOf(kPraise);
}

void starBurst(Node& layer, Vec2 at) {
    burst(layer, "star_small.plist", at, 1.5);
}

void sparkleBurst(Node& layer, Vec2 at, double scale) {
    burst(layer, "cleanParticles3.plist", at, scale);
}

}  // namespace zembrolia

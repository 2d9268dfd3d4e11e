/*
 * Writes small sound tables, bakes them, and judges the result by its decoded samples, its file
 * bytes or its error text. A test writes its tables first, calls the bake, and only then looks in
 * the output folder. Decoding opens and closes SDL's mixer on each call, so no audio state carries
 * over from one sound to the next.
 */
#include <SDL.h>
#include <SDL_mixer.h>

#include "bake_fixture.h"

namespace bake {
namespace {

class BakeSounds : public BakeFixture {
protected:
    /// A baked sound as the game's mixer decodes it.
    std::vector<Sint16> decode(const std::string& name) const {
        // Must come before the mixer opens, so that the test runs without a sound card.
        SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
        std::vector<Sint16> samples;
        if (Mix_OpenAudioDevice(44100, AUDIO_S16SYS, 1, 1024, nullptr, 0) != 0) return samples;
        if (Mix_Chunk* chunk = Mix_LoadWAV((output / name).c_str())) {
            // The length is in bytes: 44100 of them make 22050 samples.
            samples.resize(chunk->alen / sizeof(Sint16));
            SDL_memcpy(samples.data(), chunk->abuf, chunk->alen);
            Mix_FreeChunk(chunk);
        }
        Mix_CloseAudio();
        Mix_Quit();
        SDL_Quit();
        return samples;
    }
};

TEST_F(BakeSounds, ALoopHasNoGapOrClickOnceDecoded) {
    // The tone does not fit the loop a whole number of times, so a plain cut would click.
    write("sounds/soup.txt", "hum.mp3: loop .5; sine .5 100.5 steady");
    EXPECT_EQ(bake().errors, Words{});

    const std::vector<Sint16> samples = decode("hum.mp3");
    // Half a second of one channel at 44100 Hz, so any padding left by the mp3 would show here.
    ASSERT_EQ(samples.size(), 22050u);
    // A silent or faded end could pass the next check, so the last sample must also be loud.
    EXPECT_GT(std::abs(samples.back()), 3000);
    EXPECT_NEAR(samples.back(), samples.front(), 400);
}

TEST_F(BakeSounds, SharedRowsSoundAlikeAndFollowTheirIngredients) {
    write("sounds/kit.txt", "tick: whitenoise .02 decay");
    write("sounds/soup.txt",
          "rain.mp3, light rain.mp3: level -3dB\n  scatter 9 .3 use tick\nbeep.mp3: sine .1 440 swell");
    write("sounds/cake.txt", "sugar.mp3: same light rain.mp3");
    // Both rains, the beep and the sugar; tick is an ingredient and is not counted.
    EXPECT_EQ(bake().baked, 4);
    EXPECT_EQ(readFile(output / "sugar.mp3"), readFile(output / "rain.mp3"));

    write("sounds/kit.txt", "# Longer now.\ntick: whitenoise .03 decay");
    // The three sounds that lead back to tick are baked again, while the beep is left alone.
    EXPECT_EQ(bake().baked, 3);
}

TEST_F(BakeSounds, ErrorsNameTheTableAndTheSound) {
    const std::pair<std::string, std::string> cases[] = {
        {"same nothing", "no row is called"},
        {"use a.mp3", "made from itself"},
        {"hum 1 440", "unknown word"},
        {"level 3; say Hi", "like 3dB"},
        {"loop 1", "no layer"},
        {"sine 1 440 wobble", "sox failed"},
        {"notes 8 c ?? d", "abc2midi failed"},
    };
    for (const auto& [clauses, phrase] : cases) {
        write("sounds/soup.txt", "\na.mp3: " + clauses);
        expectError({"soup.txt:2: a.mp3", phrase});
        EXPECT_FALSE(fs::exists(output / "a.mp3"));
    }
}

}  // namespace
}  // namespace bake

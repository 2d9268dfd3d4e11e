/*
 * Spoils copies of two pictures and a sound in many ways, and checks that the renderer and the
 * mixer live through each. Every kind of damage is applied to the bytes of all three files, and
 * the spoilt copy is then loaded by name like any asset. Pictures are drawn once by a software
 * renderer; the sound is followed until its effect is over.
 */
#include <fmt/format.h>

#include <thread>

#include "platform/sdl/mixer.h"
#include "platform/sdl/renderer.h"
#include "sdl/scratch_assets.h"

namespace zembrolia::sdl {
namespace {

using DamagedFiles = ScratchAssets;

struct Damage {
    const char* what;
    std::function<void(std::string& bytes)> apply;
};

// Inverts all bits of the byte at `first` and of every `stride`-th byte after it; a file that ends
// before `first` stays as it was.
std::function<void(std::string&)> flipping(std::size_t first, std::size_t stride) {
    return [=](std::string& bytes) {
        for (std::size_t i = first; i < bytes.size(); i += stride) bytes[i] = static_cast<char>(~bytes[i]);
    };
}

// A stride longer than the files, so that only the byte at `first` is flipped.
constexpr std::size_t kOnce = 1'000'000'000;
const Damage kDamages[] = {
    {"emptied", [](std::string& bytes) { bytes.clear(); }},
    {"cut in the header", [](std::string& bytes) { bytes.resize(20); }},
    {"cut behind the header", [](std::string& bytes) { bytes.resize(60); }},
    {"cut in the middle", [](std::string& bytes) { bytes.resize(bytes.size() / 2); }},
    {"cut near the end", [](std::string& bytes) { bytes.resize(bytes.size() - 20); }},
    {"signature flipped", flipping(1, kOnce)},
    {"a picture's width made huge", flipping(17, kOnce)},
    {"a picture's height made wrong", flipping(23, kOnce)},
    {"a sound's length made huge", flipping(29, kOnce)},
    {"bytes flipped here and there", flipping(500, 97)},
    {"every third byte flipped", flipping(4, 3)},
};

TEST_F(DamagedFiles, neverCrashTheRendererOrTheMixer) {
    const Surface screen(SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32));
    const Owned<SDL_Renderer, SDL_DestroyRenderer> target(SDL_CreateSoftwareRenderer(screen.get()));
    Fonts fonts(folder);
    Renderer renderer(*target, fonts);
    // Must be set before the mixer is made, since SDL chooses its driver when audio starts.
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    Mixer mixer;
    ASSERT_TRUE(mixer.hasDevice());

    for (const Damage& damage : kDamages) {
        SCOPED_TRACE(damage.what);
        const auto damaged = [&](const std::string& file) {
            std::ifstream original(std::filesystem::path(BAKED_ASSETS) / file, std::ios::binary);
            std::string bytes(std::istreambuf_iterator<char>(original), {});
            EXPECT_GT(bytes.size(), 1000) << file;
            damage.apply(bytes);
            // A name of its own for each damage keeps a copy from being mistaken for an earlier
            // one, and it still contains the file's name, which the reports are searched for.
            const std::string name = fmt::format("{} {}", damage.what, file);
            std::ofstream(folder / name, std::ios::binary) << bytes;
            return name;
        };

        // A picture has checksums, so the damage is always noticed.
        for (const char* file : {"Level_Screen_bg.png", "Cancel.png"}) {
            DrawList list{.screen = {64, 64}};
            Canvas(list, {}, {0, 0, 64, 64}, 0).paint(engine().assets.image(damaged(file)), {0, 0, 64, 64}, kWhite);
            renderer.draw(list);
            EXPECT_THAT(game.takeProblems(), testing::ElementsAre(testing::HasSubstr(file)));
        }

        // A sound has none: it is reported, or what is left of it plays, but it must come to an end.
        const std::string sound = damaged("btnsound.mp3");
        Soundscape wanted{.effects = {{1, sound}}, .music = sound};
        // Relies on follow taking an effect off the list once it is over; the limit of 5000 waits
        // of 2 ms, about ten seconds, turns a sound that never ends into a failure, not a hang.
        for (int tries = 0; tries < 5000 && !wanted.effects.empty(); ++tries) {
            mixer.follow(wanted);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        EXPECT_TRUE(wanted.effects.empty());
        EXPECT_THAT(game.takeProblems(), testing::Each(testing::HasSubstr(sound)));
    }
}

}  // namespace
}  // namespace zembrolia::sdl

/*
 * Checks the mixer by listening to its output. A test describes the sounds it wants in a
 * Soundscape, and follow() brings the mixer in line with it, taking effects that have ended out of
 * the same object. A post-mix callback collects the mixed samples on the audio thread, and the
 * test reads peaks and gaps from them. openDevice() has to come first, since it makes both the
 * tone file and the mixer.
 */
#include "platform/sdl/mixer.h"

#include <SDL.h>
#include <fmt/format.h>

#include <mutex>
#include <span>
#include <thread>

#include "sdl/scratch_assets.h"

namespace zembrolia::sdl {
namespace {

using testing::HasSubstr;
using testing::UnorderedElementsAre;

// sox writes the tone at volume 0.25, a quarter of the 16-bit full scale of 32768.
constexpr int kTone = 8192;  // The peak of "tone.mp3".

/// The real mixer on SDL's dummy device, with an ear on what it puts out.
class Hearing : public ScratchAssets {
protected:
    void openDevice(const char* driver = "dummy") {
        // A tenth of a second that starts and ends on a crest, so that any padding is heard as a gap.
        const std::string command = fmt::format("sox -r 44100 -c 1 -n -C -0.2 '{}' synth 0.1 sine 440 0 25 vol 0.25",
                                                (folder / "tone.mp3").string());
        ASSERT_EQ(std::system(command.c_str()), 0);
        // Must be set before the mixer is made, because SDL picks its driver when audio starts.
        // The 1 overwrites what an earlier test left.
        SDL_setenv("SDL_AUDIODRIVER", driver, 1);
        mixer.emplace();
        if (mixer->hasDevice()) Mix_SetPostMix(overhear, this);
    }

    [[nodiscard]] bool followUntil(const std::function<bool()>& condition) {
        // Gives up after 5000 tries of at least 2 ms, so 10 seconds or more.
        for (int tries = 0; tries < 5000; ++tries) {
            mixer->follow(wanted);
            if (condition()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return false;
    }

    /// What comes out from now on.
    std::vector<Sint16> listen(std::size_t samples = 2048) {
        mixer->follow(wanted);
        // Samples mixed before the change may still arrive. The pause lets them come in, and the
        // next line throws them away.
        SDL_Delay(5);
        takeOutput();
        std::vector<Sint16> all;
        EXPECT_TRUE(followUntil([&] {
            std::ranges::copy(takeOutput(), std::back_inserter(all));
            return all.size() >= samples;
        }));
        return all;
    }

    int peak() { return std::ranges::max(listen()); }
    [[nodiscard]] bool waitForSound() {
        return followUntil([this] { return peak() > 0; });
    }

    void expectNoGap() {
        ASSERT_TRUE(waitForSound());
        // At the tone's own rate one round is 4410 samples, or 8820 in two channels, so 12000
        // reach past a join.
        const std::vector<Sint16> samples = listen(12000);
        const auto isQuiet = [](int sample, int limit) { return std::abs(sample) < limit; };
        // At 44100 samples a second a 440 Hz wave spends about three samples below a tenth of its
        // peak as it crosses zero. Twenty in a row are therefore a gap.
        EXPECT_TRUE(std::ranges::search_n(samples, 20, kTone / 10, isQuiet).empty());
    }

    Soundscape wanted;

private:
    static void overhear(void* test, Uint8* bytes, int length) {
        auto& self = *static_cast<Hearing*>(test);
        const std::scoped_lock lock(self.mutex_);
        // The length is in bytes, and a sample takes two. The lock is needed because SDL calls
        // this on its audio thread while the test empties the buffer.
        std::ranges::copy(std::span(reinterpret_cast<Sint16*>(bytes), length / 2), std::back_inserter(self.output_));
    }

    std::vector<Sint16> takeOutput() {
        const std::scoped_lock lock(mutex_);
        return std::exchange(output_, {});
    }

    std::mutex mutex_;
    std::vector<Sint16> output_;

protected:
    std::optional<Mixer> mixer;  ///< Last, so that the device stops before the ear goes.
};

TEST_F(Hearing, aLoopSoundsWithoutAGapAndOnlyWhileItIsWanted) {
    openDevice();
    wanted.effects = {{.id = 1, .file = "tone.mp3", .loops = true, .paused = true}};
    EXPECT_EQ(peak(), 0);
    wanted.effects[0].paused = false;
    expectNoGap();

    wanted.effectsVolume = 0.5;
    // Half volume should peak near 4096, give or take 1024.
    EXPECT_NEAR(peak(), kTone / 2, kTone / 8);
    wanted.effectsVolume = 1.2;
    EXPECT_NEAR(peak(), kTone, kTone / 4);

    wanted.effects[0].pausedWithAll = true;
    EXPECT_EQ(peak(), 0);
    wanted.effects[0].pausedWithAll = false;
    EXPECT_GT(peak(), 0);
    wanted.effects.clear();
    EXPECT_EQ(peak(), 0);
}

TEST_F(Hearing, musicLoopsWithoutAGap) {
    openDevice();
    wanted.music = "tone.mp3";
    expectNoGap();
}

TEST_F(Hearing, effectsPlayTogetherAndLeaveWhenOverEvenIfThereAreTooMany) {
    openDevice();
    for (SoundId id = 1; id <= 100; ++id) wanted.effects.push_back({id, "tone.mp3"});
    // At least 32 of the 100 must sound at the same time, and afterwards the whole list must
    // empty, including those that found no free channel at first.
    EXPECT_TRUE(followUntil([] { return Mix_Playing(-1) >= 32; }));
    EXPECT_TRUE(followUntil([this] { return wanted.effects.empty(); }));
}

TEST_F(Hearing, theBackgroundIsSilentAndWakesOnlyWhatWasSounding) {
    openDevice();
    // The music runs at volume 0, so what is heard at first comes from the loop alone.
    wanted = {.effects = {{1, "tone.mp3", true}}, .music = "tone.mp3", .musicVolume = 0};
    ASSERT_TRUE(waitForSound());
    const auto tripToBackground = [this] {
        mixer->follow(wanted);
        mixer->setSuspended(true);
        EXPECT_EQ(peak(), 0);
        mixer->setSuspended(false);
        return peak();
    };
    EXPECT_GT(tripToBackground(), 0);
    wanted.effects[0].paused = true;
    // The loop was paused before the trip, so coming back must not wake it. With the music turned
    // up, the next trip is heard again.
    EXPECT_EQ(tripToBackground(), 0);
    wanted.musicVolume = 1;
    EXPECT_GT(tripToBackground(), 0);
}

TEST_F(Hearing, badFilesAreReportedAndPassedOver) {
    openDevice();
    writeGarbage("garbled.mp3");
    writeGarbage("song.mp3");
    wanted = {.effects = {{1, "garbled.mp3"}, {2, "missing.mp3"}, {3, "tone.mp3"}}, .music = "song.mp3"};
    // Effects that cannot be played leave the list just like the tone that ends, so nobody waits
    // for them forever.
    EXPECT_TRUE(followUntil([this] { return wanted.effects.empty(); }));
    EXPECT_THAT(game.takeProblems(),
                UnorderedElementsAre(HasSubstr("garbled.mp3"), HasSubstr("missing.mp3"), HasSubstr("song.mp3")));
}

TEST_F(Hearing, withoutADeviceEffectsEndAtOnceAndLoopsAndMusicStay) {
    // SDL has no driver of this name, so opening the device fails.
    openDevice("none");
    ASSERT_FALSE(mixer->hasDevice());
    wanted = {.effects = {{1, "tone.mp3"}, {2, "tone.mp3", true}}, .music = "tone.mp3"};
    mixer->preload("tone.mp3");
    mixer->follow(wanted);
    // One call to follow() is enough to drop the one-shot effect, while the loop stays listed.
    ASSERT_EQ(wanted.effects.size(), 1);
    EXPECT_EQ(wanted.effects[0].id, 2);
    EXPECT_EQ(wanted.music, "tone.mp3");
}

}  // namespace
}  // namespace zembrolia::sdl

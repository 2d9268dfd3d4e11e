/*
 * Checks sound, settings and the queue of the game thread. The audio and thread tests use the game
 * that Stage provides, while a settings test builds a Headless for each launch and ends that
 * launch by leaving its scope. Such a test prepares a file, launches, and looks at the values, the
 * problems reported and what a further launch reads. To be killed in the middle of writing, the
 * game runs in a forked child.
 */
#include <signal.h>
#include <sys/wait.h>

#include <thread>

#include "platform/stage.h"

namespace zembrolia {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

class Audio : public Stage {
protected:
    Audio() {
        for (const char* file : {"a.mp3", "b.mp3", "c.mp3"}) files.write(file, "");
    }
};

TEST_F(Audio, EveryEffectHasItsOwnIdAndAStaleOneDoesNothing) {
    const SoundId over = audio::play("a.mp3");
    // Paused before a frame has passed, so this loop is not heard.
    audio::pause(audio::loop("b.mp3"));
    game.frame();
    EXPECT_THAT(game.speaker.heard, ElementsAre("a.mp3"));

    audio::stopAll();
    const SoundId first = audio::loop("c.mp3");
    audio::loop("c.mp3");
    // stopAll() has ended over, so its id is as dead as 0. Using either must leave both c.mp3
    // loops sounding.
    for (const SoundId stale : {SoundId{0}, over}) {
        audio::pause(stale);
        audio::stop(stale);
    }
    EXPECT_THAT(game.soundingLoops(), ElementsAre("c.mp3", "c.mp3"));
    audio::stop(first);
    EXPECT_THAT(game.soundingLoops(), ElementsAre("c.mp3"));
}

TEST_F(Audio, ResumeAllWakesOnlyWhatPauseAllPaused) {
    audio::pause(audio::loop("a.mp3"));
    audio::loop("b.mp3");
    // a.mp3 was paused on its own before this and stays so after resumeAll(). c.mp3 starts
    // afterwards and is not held back.
    audio::pauseAll();
    audio::loop("c.mp3");
    EXPECT_THAT(game.soundingLoops(), ElementsAre("c.mp3"));
    audio::resumeAll();
    EXPECT_THAT(game.soundingLoops(), ElementsAre("b.mp3", "c.mp3"));
}

class Settings : public testing::Test {
protected:
    ScratchFolder files;
    // Reads files.path, so files has to be declared first.
    HeadlessOptions options{.settings = files.path / "settings.json", .assets = files.path};
};

TEST_F(Settings, EveryWriteIsThereAtTheNextLaunch) {
    options.settings = files.path / "new" / "folder" / "settings.json";
    for (int launch = 0; launch < 3; ++launch) {
        Headless game(options);
        EXPECT_EQ(settings::getInt("plays"), launch);
        // The first launch has no file and reads false; it writes true for the second, which
        // writes false for the third.
        EXPECT_EQ(settings::getBool("plate"), launch == 1);
        settings::setInt("plays", launch + 1);
        settings::setBool("plate", launch == 0);
    }
}

TEST_F(Settings, ADamagedFileIsKeptAsideAndTheGameStartsAfresh) {
    const std::string sound = R"({"plays": 7, "plate": true})";
    // Valid JSON that is no object, bytes that are not UTF-8, nesting that could exhaust a
    // recursive parser's stack, and a number beyond a double. The loop adds each shortened form of
    // a sound file, down to an empty one.
    std::vector<std::string> texts{"[7]", "\"7\"", "\xff\xfe\x01", std::string(50'000, '['), R"({"plays": 1e999})"};
    for (std::size_t length = 0; length < sound.size(); ++length) texts.push_back(sound.substr(0, length));

    for (const std::string& text : texts) {
        SCOPED_TRACE(text.substr(0, 40));
        files.write("settings.json", text);
        {
            Headless game(options);
            EXPECT_THAT(game.takeProblems(), ElementsAre(HasSubstr("settings.json")));
            EXPECT_EQ(settings::getInt("plays"), 0);
            settings::setInt("plays", 1);
        }
        Headless game(options);
        EXPECT_EQ(settings::getInt("plays"), 1);
        EXPECT_EQ(files.read("settings.json.damaged"), text);
    }
}

TEST_F(Settings, AValueOfTheWrongTypeIsReportedAndTheOthersAreKept) {
    // On the left is the JSON value, on the right how the report shows it. 2147483648 and
    // -2147483649 are one beyond an int, while "least" below just fits. Long values are shortened:
    // ninety sevens appear as a number beginning 7.7.
    const std::vector<std::pair<std::string, std::string>> bad{
        {"\"yes\"", "\"yes\""},
        {"1.5", "1.5"},
        {"2147483648", "2147483648"},
        {"-2147483649", "-2147483649"},
        {"null", "null"},
        {"{}", "an object"},
        {"[1, 2]", "an array"},
        {std::string(300'000, '[') + std::string(300'000, ']'), "an array"},
        {std::string(90, '7'), "7.7"},
        {"\"a\\nb\u00e9\"", "\"a\\nb\\u00e9\""},
    };
    for (const auto& [value, shown] : bad) {
        SCOPED_TRACE(value.substr(0, 40));
        files.write("settings.json",
                    R"({"plays": 7, "odd\nkey": )" + value + R"(, "plate": true, "least": -2147483648})");
        {
            Headless game(options);
            const std::vector<std::string> problems = game.takeProblems();
            ASSERT_THAT(problems, ElementsAre(AllOf(HasSubstr(R"("odd\nkey")"), HasSubstr(" is " + shown))));
            EXPECT_THAT(problems[0], Not(HasSubstr("\n")));
            EXPECT_LT(problems[0].size(), 200);
            EXPECT_EQ(settings::getInt("odd\nkey"), 0);
            EXPECT_EQ(settings::getInt("plays"), 7);
            EXPECT_TRUE(settings::getBool("plate"));
            EXPECT_EQ(settings::getInt("least"), std::numeric_limits<int>::min());
            // One wrong value does not condemn the whole file, so no copy is set aside.
            EXPECT_FALSE(std::filesystem::exists(files.path / "settings.json.damaged"));
            settings::setInt("plays", 8);
        }
        // The next write leaves the bad value out, so it is reported no more.
        Headless game(options);
        EXPECT_EQ(settings::getInt("plays"), 8);
        EXPECT_TRUE(settings::getBool("plate"));
    }
}

TEST_F(Settings, AnUnwritableFileIsReportedOnceAndSavedWhenItCanBe) {
    // A file where the folder should be stops even root.
    files.write("folder", "");
    options.settings = files.path / "folder" / "settings.json";
    {
        Headless game(options);
        settings::setInt("plays", 3);
        settings::setBool("plate", true);
        EXPECT_EQ(settings::getInt("plays"), 3);
        EXPECT_THAT(game.takeProblems(), ElementsAre(HasSubstr("settings.json")));
        std::filesystem::remove(files.path / "folder");
        // Sets the value that plate already has, yet the file must be written now, because plays =
        // 3 is still unsaved.
        settings::setBool("plate", true);
    }
    Headless game(options);
    EXPECT_EQ(settings::getInt("plays"), 3);
}

/// Counts "plays" up for ever, and sends a byte down the pipe after each write.
[[noreturn]] void keepWriting(const HeadlessOptions& options, int pipe) {
    Headless game(options);
    do {
        settings::setInt("plays", settings::getInt("plays") + 1);
    } while (write(pipe, "+", 1) == 1);
    // _exit() ends the forked child without running the exit handlers it inherited from the test
    // program.
    _exit(1);
}

TEST_F(Settings, BeingKilledWhileWritingLeavesTheOldValueOrTheNew) {
    files.write("settings.json", R"({"plate": true})");
    std::mt19937 random(1);
    int written = 0;
    for (int round = 0; round < 100; ++round) {
        int ends[2];
        ASSERT_EQ(pipe(ends), 0);
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) {
            close(ends[0]);
            keepWriting(options, ends[1]);
        }
        // With the parent's copy of the write end closed, the reads below come to an end once the
        // child is dead.
        close(ends[1]);

        char byte = 0;
        ASSERT_EQ(read(ends[0], &byte, 1), 1);
        ++written;
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 2000));
        kill(writer, SIGKILL);
        waitpid(writer, nullptr, 0);
        while (read(ends[0], &byte, 1) == 1) ++written;
        close(ends[0]);

        Headless game(options);
        ASSERT_THAT(game.takeProblems(), IsEmpty());
        ASSERT_TRUE(settings::getBool("plate"));
        // The child can die after storing a value but before sending its byte, which puts the file
        // one ahead of the count.
        ASSERT_THAT(settings::getInt("plays"), testing::AnyOf(written, written + 1));
        written = settings::getInt("plays");
    }
}

using GameThread = Stage;

TEST_F(GameThread, RunsWhatAnotherThreadPostsInOrder) {
    // The posted functions run inside game.pass() and game.frame(), on this thread, so the counter
    // needs no lock.
    int next = 0;
    std::jthread poster([&] {
        for (int i = 0; i < 1000; ++i) runOnGameThread([&next, i] { EXPECT_EQ(next++, i); });
    });
    game.pass(1);
    poster.join();
    // Runs whatever was posted after the last frame of pass(1).
    game.frame();
    EXPECT_EQ(next, 1000);
}

}  // namespace
}  // namespace zembrolia

/*
 * Runs the built program through a shell and checks its exit status and printed text, for the help
 * and for starts that must fail. Each case is a process of its own, so none can affect the next.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>

namespace {

using testing::AllOf;
using testing::HasSubstr;

struct Outcome {
    int status = 0;
    std::string output;
};

Outcome runProgram(std::string_view arguments, std::string_view environment = "") {
    // The display variables are removed first, and a case may then set its own. timeout ends a
    // program that hangs after 20 seconds with status 124, which fails either test.
    const std::string command = fmt::format(
        "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER {} timeout 20 '{}' --settings /nowhere/settings.json {} "
        "2>&1",
        environment, PROGRAM, arguments);
    Outcome outcome;
    FILE* pipe = popen(command.c_str(), "r");
    // An int keeps EOF apart from every byte, which a char could not.
    for (int letter; (letter = std::fgetc(pipe)) != EOF;) outcome.output += static_cast<char>(letter);
    const int status = pclose(pipe);
    outcome.status = WEXITSTATUS(status);
    return outcome;
}

TEST(CommandLine, helpNamesEveryOption) {
    const Outcome outcome = runProgram("--help");
    EXPECT_EQ(outcome.status, 0);
    EXPECT_THAT(outcome.output, AllOf(HasSubstr("--scene NAME"), HasSubstr("--assets DIR"),
                                      HasSubstr("--settings FILE"), HasSubstr("--rewards")));
}

TEST(CommandLine, whatCannotStartSaysWhyInOneLine) {
    const struct {
        const char* arguments;
        const char* environment;
        const char* reason;
    } cases[] = {
        {"--colour", "", "--colour"},
        {"--scene", "", "--scene"},
        {"--scene porridge", "", "unknown scene 'porridge'"},
        {"--assets /nowhere", "", "no asset folder /nowhere"},
        {"--assets .", "", "no display"},
        {"--assets .", "DISPLAY=:4321 ASAN_OPTIONS=detect_leaks=0", "no display"},
    };
    for (const auto& [arguments, environment, reason] : cases) {
        const Outcome outcome = runProgram(arguments, environment);
        EXPECT_EQ(outcome.status, 1) << arguments;
        EXPECT_THAT(outcome.output, HasSubstr(reason));
        // Errors and normal output arrive in one stream through 2>&1, so a second line on either
        // fails the case.
        EXPECT_EQ(std::ranges::count(outcome.output, '\n'), 1) << outcome.output;
    }
}

}  // namespace

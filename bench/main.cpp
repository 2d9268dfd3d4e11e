// Prints how fast and how small the game is beside a bare SDL program. Run it with scripts/bench.

#include <fmt/format.h>

#include <cstdio>
#include <sstream>
#include <stdexcept>

#include "laps.h"
#include "measures.h"

namespace zembrolia::bench {
namespace {

namespace fs = std::filesystem;

constexpr int kLaps = 3;
constexpr int kStarts = 15;

/// Runs a command and gives the last line that it has printed.
std::istringstream run(const std::string& command) {
    // The command goes through the shell, which is what lets callers put variable assignments in
    // front of the program. Only standard output is read.
    FILE* output = popen(command.c_str(), "r");
    // Each read overwrites the one before, so the last line remains. A command that prints nothing
    // leaves the text empty, and reading a number from it fails.
    char line[1024] = "";
    while (output && std::fgets(line, sizeof line, output)) continue;
    // Closing the pipe also waits for the command to end. Any exit status but 0 throws, so a
    // figure from a failed run never reaches the tables.
    if (!output || pclose(output) != 0) throw std::runtime_error("failed: " + command);
    return std::istringstream(line);
}

// The quotes keep a path with spaces in one piece when the shell splits the command.
std::string bareCommand(const fs::path& frameFile) {
    return fmt::format("'{}' '{}'", BARE_PROGRAM, frameFile.string());
}

// Subtracts a time taken here from one printed by the other process, which works because both read
// the same system-wide clock. Started at 5000 and shown at 5400 gives 400 ms, the shell's own
// start included.
double timeToFirstFrame(const std::string& command) {
    const double start = milliseconds();
    double shown = 0;
    // The preload is set for this one command, and the library ends the program after its first
    // frame, so the call returns without anyone closing the game.
    run(fmt::format("LD_PRELOAD='{}' {}", FIRST_FRAME_LIBRARY, command)) >> shown;
    return shown - start;
}

struct Starts {
    std::vector<double> game;
    std::vector<double> bare;
};

/// By turns, so that whatever else the computer is doing weighs on both.
Starts timeStarts(const fs::path& firstFrameFile, const fs::path& scratch) {
    Starts starts;
    for (int i = 0; i < kStarts; ++i) {
        // The data folder is pointed at the scratch folder, so these starts keep away from the
        // user's own game data.
        starts.game.push_back(timeToFirstFrame(fmt::format("XDG_DATA_HOME='{}' '{}'", scratch.string(), GAME_PROGRAM)));
        starts.bare.push_back(timeToFirstFrame(bareCommand(firstFrameFile)));
    }
    return starts;
}

/// Each figure at its worst dish.
struct Summary {
    double ownShare = 0;  ///< Per cent of the bare frame.
    double worstUpdate = 0;
    double opening = 0;
    double slowInPlay = 0;  ///< The slowest frame in play, in bare frames of its dish.
    std::vector<double> frames;
    std::vector<double> bareMemory;
    std::size_t decodedInPlay = 0;  ///< In all dishes.
    std::size_t decodedAgain = 0;
};

// Runs the bare program once for each dish, on the frame sampled from that dish, and prints a row
// of the table. The summary keeps the worst value of each figure, which may come from different
// dishes.
Summary printDishes(const std::vector<DishFigures>& dishes) {
    fmt::print(
        "| dish | frames | bare frame | our frame | own work | worst update | opening | slowest frame | slowest in "
        "play | in bare frames | decoded in play | decoded again |\n");
    fmt::print("|---|---|---|---|---|---|---|---|---|---|---|---|\n");
    Summary summary;
    for (const DishFigures& dish : dishes) {
        double bareFrame = 0;
        // The bare program prints its median frame time and then its peak memory. The second
        // number is read straight into a new element at the end of the list.
        run(bareCommand(dish.frameFile)) >> bareFrame >> summary.bareMemory.emplace_back();
        const double slowInPlay = dish.slowestInPlay / bareFrame;
        fmt::print("| {} | {} | {:.2f} | {:.2f} | {:.3f} | {:.2f} | {:.1f} | {:.1f} | {:.1f} | {:.1f} | {} | {} |\n",
                   dish.name, dish.frames.size(), bareFrame, median(dish.frames), dish.ownWork, dish.worstUpdate,
                   dish.opening, std::ranges::max(dish.frames), dish.slowestInPlay, slowInPlay, dish.decodedInPlay,
                   dish.decodedAgain);
        summary.slowInPlay = std::max(summary.slowInPlay, slowInPlay);
        // The worst share need not be the longest work: 0.1 ms beside a bare frame of 2 ms is 5 %,
        // while 0.15 ms beside 5 ms is 3 %.
        summary.ownShare = std::max(summary.ownShare, 100 * dish.ownWork / bareFrame);
        summary.worstUpdate = std::max(summary.worstUpdate, dish.worstUpdate);
        summary.opening = std::max(summary.opening, dish.opening);
        // The frames of all dishes are pooled for one percentile, so a dish that takes more frames
        // weighs more.
        summary.frames.insert(summary.frames.end(), dish.frames.begin(), dish.frames.end());
        summary.decodedInPlay += dish.decodedInPlay;
        summary.decodedAgain += dish.decodedAgain;
    }
    fmt::print(
        "\nMilliseconds, in the first lap, which opens and closes the quick pick and the exit dialog at each dish's\n"
        "first step. Frames that may load a picture are drawn, and 1 in {} of the rest. In play leaves out the\n"
        "frames that change the scene; in bare frames divides by the bare frame. Decoded in play counts the\n"
        "pictures decoded on the game thread in play, and decoded again the decodes of a picture that had been\n"
        "decoded while its scene lasted.\n\n",
        kDrawnOneIn);
    return summary;
}

// A missed goal only prints NO; it neither stops the run nor changes the exit status.
void printRow(std::string_view figure, const std::string& measured, std::string_view reach, bool isMet) {
    fmt::print("| {} | {} | {} | {} |\n", figure, measured, reach, isMet ? "yes" : "NO");
}

void printFigures(const Starts& starts, const Summary& dishes, const std::vector<double>& peakMemory) {
    fmt::print("| figure | measured | reach | met |\n|---|---|---|---|\n");

    // Medians keep a single slow start from deciding the result. With 500 ms against 400 ms the
    // ratio is exactly 1.25, which still meets the goal.
    const double start = median(starts.game);
    const double bareStart = median(starts.bare);
    printRow("start to first frame",
             fmt::format("{:.2f} x bare ({:.0f} and {:.0f} ms)", start / bareStart, start, bareStart), "1.25 x bare",
             start <= 1.25 * bareStart);
    printRow("own work in a frame, median of the worst dish",
             fmt::format("{:.1f} % of the bare frame", dishes.ownShare), "5 %", dishes.ownShare <= 5);
    printRow("worst update", fmt::format("{:.2f} ms", dishes.worstUpdate), "2 ms", dishes.worstUpdate <= 2);
    printRow("opening a dish, the slowest", fmt::format("{:.1f} ms", dishes.opening), "50 ms", dishes.opening <= 50);

    printRow("slowest frame in play, the worst dish", fmt::format("{:.1f} x its bare frame", dishes.slowInPlay),
             "4 x bare frame", dishes.slowInPlay <= 4);

    printRow("pictures decoded in play, all dishes", std::to_string(dishes.decodedInPlay), "0",
             dishes.decodedInPlay == 0);
    printRow("pictures decoded again, all dishes", std::to_string(dishes.decodedAgain), "0", dishes.decodedAgain == 0);

    // With 20000 frames this is the value at index 19980 of the sorted times, so 19 frames lie
    // above it.
    const double slowFrame = percentile(dishes.frames, 99.9);
    printRow("frame in play, 99.9th percentile", fmt::format("{:.1f} ms", slowFrame), "16.7 ms", slowFrame <= 16.7);

    const double peak = peakMemory.front();
    const double barePeak = median(dishes.bareMemory);
    // Compares the last lap's peak with the first: 200 MiB growing to 203 is 1.5 %, within the
    // goal of 2 %. Steady growth here means that memory is kept from lap to lap.
    const double growth = 100 * (peakMemory.back() / peak - 1);
    printRow("peak memory over a lap",
             fmt::format("bare + {:.0f} MiB ({:.0f} and {:.0f}), third lap + {:.1f} %", peak - barePeak, peak, barePeak,
                         growth),
             "bare + 80 MiB, + 2 %", peak - barePeak <= 80 && growth <= 2);
}

// The laps have to come first, since they write the frame files that the bare program is then
// given. The starts are timed last, when the game played in this process has been torn down and no
// longer competes with them.
void measure(const fs::path& scratch) {
    const LapFigures laps = cookLaps(kLaps, scratch);
    const Summary dishes = printDishes(laps.dishes);
    printFigures(timeStarts(laps.firstFrameFile, scratch), dishes, laps.peakMemory);
}

}  // namespace
}  // namespace zembrolia::bench

int main(int argc, char** argv) {
    try {
        if (argc != 2) throw std::runtime_error("give an empty folder to work in");
        zembrolia::bench::measure(argv[1]);
        return EXIT_SUCCESS;
    } catch (const std::runtime_error& error) {
        // Errors from the file system library derive from runtime_error too and end up here. The
        // message goes to standard error, which keeps it out of the tables.
        fmt::print(stderr, "bench: {}\n", error.what());
        return EXIT_FAILURE;
    }
}

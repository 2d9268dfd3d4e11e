#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace zembrolia::bench {

/// Drawing all of a lap's frames in software would take many minutes. So a frame is drawn if it shows
/// a picture that has not been seen for two seconds, and so may have to be loaded. Of the rest one in
/// so many is drawn, and what that takes is charged to those that follow it.
inline constexpr int kDrawnOneIn = 16;

/// Times are milliseconds on the wall clock.
struct DishFigures {
    std::string name;
    std::filesystem::path frameFile;  ///< A frame from the midst of cooking.
    double opening = 0;               ///< The whole frame that builds the dish and first shows it.
    double ownWork = 0;               ///< The median of update and draw list, just after a drawn frame.
    double worstUpdate = 0;           ///< Leaving out the one that builds the next scene.
    std::vector<double> frames;       ///< Each from its update to being shown.
    double slowestInPlay = 0;         ///< Of the frames that change no scene.
    std::size_t decodedInPlay = 0;    ///< Pictures decoded on the game thread, in frames that change no scene.
    std::size_t decodedAgain = 0;     ///< Decodes of a picture that had been decoded while its scene lasted.
};

struct LapFigures {
    std::filesystem::path firstFrameFile;
    std::vector<DishFigures> dishes;  ///< From the first lap, when nothing has been loaded yet.
    std::vector<double> peakMemory;   ///< MiB, by the end of each lap.
};

/// Launches the game on the real display and mixer, and has the cooks go round all dishes by touch,
/// as fast as the frames come. At each dish's first step they open and close the quick pick, then the
/// exit dialog. The settings and the frame files go into `scratch`.
LapFigures cookLaps(int laps, const std::filesystem::path& scratch);

}  // namespace zembrolia::bench

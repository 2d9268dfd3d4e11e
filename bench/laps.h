#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace zembrolia::bench {

/// Drawing all of a lap's frames in software would take many minutes. So a frame is drawn if it shows
/// a picture that is new to its scene, or once in so many; the others are charged what the last of
/// the latter took to draw. Textures age by drawn frames, so they stay longer than in real play.
inline constexpr int kDrawnOneIn = 8;

/// Times are milliseconds on the wall clock.
struct DishFigures {
    std::string name;
    std::filesystem::path frameFile;  ///< A frame from the midst of cooking.
    double opening = 0;               ///< The whole frame that builds the dish and first shows it.
    double ownWork = 0;               ///< The median of update and draw list.
    double worstUpdate = 0;           ///< Leaving out the one that builds the next scene.
    std::vector<double> frames;       ///< Each from its update to being shown.
};

struct LapFigures {
    std::filesystem::path firstFrameFile;
    std::vector<DishFigures> dishes;  ///< From the first lap, when nothing has been loaded yet.
    std::vector<double> peakMemory;   ///< MiB, by the end of each lap.
};

/// Launches the game on the real display and mixer, and has the cooks go round all dishes by touch,
/// as fast as the frames come. The settings and the frame files go into `scratch`.
LapFigures cookLaps(int laps, const std::filesystem::path& scratch);

}  // namespace zembrolia::bench

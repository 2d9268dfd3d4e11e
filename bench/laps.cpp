/*
 * Plays the real game by simulated taps and gathers timing, decoding and memory figures for each
 * dish. Game steps the frames, and its two hooks let Stopwatch time each update, build the draw
 * list and decide whether to draw it for real. The cooking code resets the stopwatch at the start
 * of a dish and reads its figures at the end. The frame that opens a dish belongs to the step
 * before, so its time is carried over in lastSceneChange, which a reset leaves alone.
 */
#include "laps.h"

#include <stdexcept>

#include "app/screens/exit_dialog.h"
#include "app/screens/level_complete_screen.h"
#include "app/screens/main_menu.h"
#include "app/screens/quick_pick.h"
#include "cooks/cook.h"
#include "frame_file.h"
#include "measures.h"
#include "platform/sdl/display.h"
#include "platform/sdl/mixer.h"

namespace zembrolia::bench {
namespace {

constexpr double kSecondsToSampleFrame = 30;
constexpr int kFramesRemembered = 120;

void require(bool isMet, const std::string& complaint) {
    if (!isMet) throw std::runtime_error(complaint);
}

/// Shows and times the frames that a game is stepped through.
class Stopwatch {
public:
    // The hooks capture this, so the stopwatch must stay where it was built for as long as frames
    // are stepped.
    Stopwatch(Game& game, sdl::Display& display) : display_(display) {
        game.beforeFrame = [this] { start_ = milliseconds(); };
        game.afterFrame = [this] { finishFrame(); };
    }

    void reset() {
        updates = ownWork = frames = framesInPlay = {};
        decodedInPlay = 0;
        againAtStart_ = decodes().again;
    }

    // The decoder's count only grows, so the figure for a dish is the difference from its value at
    // the last reset.
    std::size_t decodedAgain() const { return decodes().again - againAtStart_; }

    std::vector<double> updates;
    std::vector<double> ownWork;
    std::vector<double> frames;
    std::vector<double> framesInPlay;  ///< Those that change no scene.
    double lastSceneChange = 0;
    std::size_t decodedInPlay = 0;

private:
    void finishFrame() {
        const double update = milliseconds() - start_;
        const DrawList& list = engine().draw();
        const double own = milliseconds() - start_;

        // The exchange stores the new count as it compares, so a scene change is seen in one frame
        // only.
        const bool isNewScene = std::exchange(sceneChanges_, list.sceneChanges) != list.sceneChanges;
        // Without drawing in between, the processor's caches would flatter us.
        if (std::exchange(hasDrawn_, false)) ownWork.push_back(own);

        // Counted up before use, so frames start at 1 and a 0 in lastSeen_ can only mean a picture
        // not yet seen in this scene.
        ++frame_;
        if (isNewScene) lastSeen_.clear();
        bool mayLoad = false;
        for (const Quad& quad : list.quads) {
            // A picture last seen in frame 10 still counts as loaded in frame 130, 120 frames on,
            // but in frame 131 it may have to be loaded again.
            const int seen = std::exchange(lastSeen_[quad.picture->id], frame_);
            mayLoad |= seen == 0 || frame_ - seen > kFramesRemembered;
        }
        const std::size_t decodedBefore = decodes().onCaller;
        // The counter moves only on frames that load nothing, so plain frames 0, 16, 32 and so on
        // are drawn. As the first of them is drawn, plainDrawing_ has a real value before any
        // frame is charged with it.
        if (!mayLoad && plainFrames_++ % kDrawnOneIn == 0) plainDrawing_ = timeToShow(list);
        frames.push_back(own + (mayLoad ? timeToShow(list) : plainDrawing_));
        // Taken around the drawing alone: decodes made during the update or while the draw list is
        // built are not in this count.
        if (!isNewScene) decodedInPlay += decodes().onCaller - decodedBefore;
        if (isNewScene) {
            lastSceneChange = frames.back();
        } else {
            updates.push_back(update);
            framesInPlay.push_back(frames.back());
        }
    }

    double timeToShow(const DrawList& list) {
        const double start = milliseconds();
        // Events are drained inside the timed span, as the bare program also pumps them within its
        // frame. Closing the window throws, which ends the whole run.
        for (SDL_Event event; SDL_PollEvent(&event);) require(event.type != SDL_QUIT, "interrupted");
        display_.show(list);
        hasDrawn_ = true;
        return milliseconds() - start;
    }

    sdl::ImageDecoder::Counts decodes() const { return display_.renderer().decoder().counts(); }

    sdl::Display& display_;
    std::size_t againAtStart_ = 0;
    double start_ = 0;
    std::uint64_t sceneChanges_ = 0;
    int frame_ = 0;
    std::map<std::uint64_t, int> lastSeen_;
    bool hasDrawn_ = false;
    int plainFrames_ = 0;
    double plainDrawing_ = 0;
};

void tapThroughMenus(Game& game) {
    require(game.waitUntil([&] { return game.running<mainScreen>(); }), "the main menu never came");
    game.pass(3);
    game.tap(game.find("Button_zembrolia.png"));
    game.pass(2);
    game.tap(game.find("level_1_New_dunsa.png"));
}

/// As a child who pokes the corner buttons: the quick pick, closed again, then the exit dialog, with No.
void pokeCornerButtons(Game& game, const Cook& cook) {
    const CornerButtons& corners = cook.method().corners;
    // A pop-up adds a scene on top of the dish, so a count of 1 means that only the dish is left.
    const auto isBack = [&] { return director().sceneCount() == 1; };
    const auto open = [&](const Sprite* button, const auto& isOpen, const std::string& close) {
        require(game.waitUntil([&] { return !button->isRunningActions(); }), "a corner button that never stops");
        game.tap(button);
        require(game.waitUntil(isOpen), "a corner button that opens nothing");
        game.pass(1);
        game.tap(game.find(close));
        require(game.waitUntil(isBack), "a pop-up that does not close");
    };
    open(
        corners.playButton, [&] { return game.running<PlayArea_NewScreen>() != nullptr; },
        "PlayArea_close_button_New_dunsa.png");
    open(
        corners.levelButton, [&] { return game.running<Exit_PopUp_Ad_View_New>() != nullptr; },
        "Exit_No_New_dunsa.png");
}

}  // namespace

LapFigures cookLaps(int laps, const std::filesystem::path& scratch) {
    sdl::Fonts fonts(BAKED_ASSETS);
    sdl::Display display(fonts);
    sdl::Mixer mixer;
    require(mixer.hasDevice(), "no sound device");
    // The game holds pointers to the display and the mixer, so it is declared after them and
    // destroyed before them.
    Game game({.settings = scratch / "settings.json", .display = &display, .mixer = &mixer});
    Stopwatch watch(game, display);

    LapFigures figures{.firstFrameFile = scratch / "first.frame"};
    game.host.answers["isLoadinterstitialAd"] = "YES";  // The loading screen waits for it.
    game.launch();
    // Must come before the menus are tapped, while the draw list is still that of the launch.
    writeFrameFile(engine().draw(), fonts, figures.firstFrameFile);
    tapThroughMenus(game);

    const auto cookDish = [&](const std::string& name) {
        // The opening is read before anything else happens, because the next scene change, such as
        // one from a pop-up, would overwrite it.
        DishFigures dish{.name = name, .frameFile = scratch / (name + ".frame"), .opening = watch.lastSceneChange};
        watch.reset();
        Cook cook(game, name);
        require(game.waitUntil([&] {
            return std::ranges::any_of(cook.method().moves, [](const Move& move) { return move.isDue(); });
        }),
                "no first step in " + name);
        pokeCornerButtons(game, cook);
        // Counted in game time from after the pop-ups have closed, so the sample shows cooking and
        // not a dialog.
        const double sampleTime = game.now() + kSecondsToSampleFrame;
        require(cook.cookUntil([&] { return game.now() > sampleTime; }), "stuck in " + name);
        writeFrameFile(engine().draw(), fonts, dish.frameFile);
        require(cook.finish(), "stuck in " + name);

        dish.ownWork = median(watch.ownWork);
        dish.worstUpdate = std::ranges::max(watch.updates);
        dish.frames = watch.frames;
        dish.slowestInPlay = std::ranges::max(watch.framesInPlay);
        dish.decodedInPlay = watch.decodedInPlay;
        dish.decodedAgain = watch.decodedAgain();
        // Waiting for the completion screen to go also lets the next dish open, so its opening
        // time is ready for the next call. No menu is tapped between dishes or laps.
        require(game.waitUntil([&] { return !game.running<LoadingScreen_Complete_New>(); }), "no dish after " + name);
        return dish;
    };
    for (int lap = 0; lap < laps; ++lap) {
        for (int level = 0; level < MaxLevel; ++level) {
            const DishFigures dish = cookDish(std::string(namedScenes()[level].name));
            // Later laps find pictures already loaded, so they serve only the memory figures.
            if (lap == 0) figures.dishes.push_back(dish);
        }
        // This is a high-water mark, so it can only stay level or rise from lap to lap.
        figures.peakMemory.push_back(peakMemory());
    }
    return figures;
}

}  // namespace zembrolia::bench

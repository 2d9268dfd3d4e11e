/*
 * Runs the game on a desktop: it reads the command line, builds the devices and the engine on top
 * of them, launches the game and stays in the frame loop, while errors travel up to `main` as
 * exceptions to be printed.
 */
#include <cstdlib>
#include <iostream>

#include "desktop/command_line.h"
#include "desktop/desktop_host.h"
#include "platform/sdl/frame_loop.h"
#include "platform/services.h"

namespace zembrolia {
namespace {

class ConsoleLog : public Log {
public:
    void write(Severity severity, std::string_view line) override {
        (severity == Severity::Problem ? std::cerr : std::cout) << line << std::endl;
    }
};

void play(const CommandLine& options) {
    ConsoleLog log;
    DesktopHost host(log, options.rewards);
    sdl::Fonts fonts(options.assets);
    sdl::Display display(fonts);
    sdl::Mixer mixer;
    if (!mixer.hasDevice()) log.write(Severity::Note, "no sound device: playing in silence");

    // Made after the devices it is given and before the game, so that on the way out the game is
    // destroyed first, then the engine, then the devices.
    Engine engine({display, fonts, mixer, host, log}, {options.assets, options.settings, std::random_device()()});
    const std::unique_ptr<Application> game = makeGame();
    if (!game->launch()) throw std::runtime_error("the game could not be launched");

    host.start();
    // Queued behind the host's news, because a dish asks only once whether there are rewarded videos.
    if (options.scene) runOnGameThread([&] { director().replace(options.scene->open()); });
    sdl::FrameLoop(engine, *game, display, mixer).run();
}

}  // namespace
}  // namespace zembrolia

int main(int argc, char** argv) {
    try {
        // An empty result means that the help was printed, which counts as success.
        if (const auto options = zembrolia::readCommandLine(argc, argv)) zembrolia::play(*options);
        return EXIT_SUCCESS;
    } catch (const std::runtime_error& error) {
        std::cerr << "zembrolia: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}

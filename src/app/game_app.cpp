/*
 * Starts the game and keeps its layers clear of the top banner. launch() opens the window, puts up
 * the loading screen and fills three globals on the way: the window size, its height for the
 * banner fit to divide by, and `UnistallSelect`, on which the loading screen branches once its bar
 * is full.
 */
#include "app/game_app.h"

#include "app/bridges/java_side.h"
#include "app/bridges/quenvo.h"
#include "app/coins.h"
#include "app/screens/loading_screen.h"
#include "app/state.h"
#include "platform/platform.h"

namespace zembrolia {
namespace {

void startMusic(const std::string& file, double musicVolume, double effectsVolume) {
    audio::playMusic(file);
    audio::setMusicVolume(musicVolume);
    audio::setEffectsVolume(effectsVolume);
}

}  // namespace

bool GameApp::launch() {
    Window& window = director().window();
    if (!window.isOpen()) window.open("zembrolia", surfaceFormat());
    ResolutionSize = window.sizeInPixels();
    Device_Resosultion_Height = static_cast<float>(ResolutionSize.height);
    director().setDesignSize(kDesignSize);
    director().setFrameInterval(1.0 / 60);

    host::startAnalytics();
    isOpenFromList();

    director().replace(Loading_Screen::createScene());
    startMusic("bg_new_one_2.mp3", 0.6, 1.0);
    loadCoins();
    return true;
}

void GameApp::enterBackground() {
    director().stopFrames();
}

void GameApp::enterForeground() {
    director().startFrames();
}

SurfaceFormat GameApp::surfaceFormat() const {
    return {.red = 8, .green = 8, .blue = 8, .alpha = 8, .depth = 24, .stencil = 8, .samples = 0};
}

int GameApp::isOpenFromList() {
    UnistallSelect = ask({kHostActivityClass, "isOpenFromList", "()I"}, UnistallSelect);
    return UnistallSelect;
}

void GameApp::GetBannerHeight(Node& layer) {
    if (!audio::isMusicPlaying()) startMusic(kMenuMusic, 0.1, 1.2);
    // A y scale other than 1 means the fit is done, so the call repeated each second changes
    // nothing more. A height of 0 would be divided by below.
    if (layer.scale().y != 1 || Device_Resosultion_Height == 0) return;
    layer.setAnchor({0.5, 0});
    // A banner 100 high in a window of 1000 gives 0.9, with the foot held in place. A banner
    // height of 0 gives 1, so the next call tries again.
    layer.setScale({layer.scale().x, 1 - static_cast<float>(Quenvo::getBannerHeight()) / Device_Resosultion_Height});
}

void keepFittingBanner(Node& layer) {
    GameApp::GetBannerHeight(layer);
    layer.run(forever(wait(1), onNode(GameApp::GetBannerHeight)));
}

}  // namespace zembrolia

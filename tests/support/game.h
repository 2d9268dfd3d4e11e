#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <utility>

#include "app/state.h"
#include "library/game.h"
#include "support/headless.h"

namespace zembrolia {

/// The whole game, headless, as a new process would find it. Tell `host` what to answer, then launch.
class Game : public Headless {
public:
    explicit Game(const HeadlessOptions& options = {}) : Headless(options) { resetSharedState(); }

    /// Launches the game and runs its first frame, so the loading screen is up.
    void launch() {
        EXPECT_TRUE(application->launch());
        frame();
    }

    /// Launches the game and jumps to one of `namedScenes`, as `--scene` does.
    void launchInto(std::string_view name) {
        launch();
        jumpTo(name);
    }
    void jumpTo(std::string_view name) {
        const std::vector<NamedScene> scenes = namedScenes();
        const auto scene = std::ranges::find(scenes, name, &NamedScene::name);
        ASSERT_TRUE(scene != scenes.end()) << "no scene is named " << name;
        open(scene->open());
    }

    /// The host calls made since this was last asked.
    std::vector<std::string> takeHostCalls() { return std::exchange(host.calls, {}); }
    /// The effects heard since this was last asked.
    std::vector<std::string> takeSounds() { return std::exchange(speaker.heard, {}); }

    const std::unique_ptr<Application> application = makeGame();
};

/// A settings file that outlives a game, and goes with the test.
class StoredSettings {
public:
    ~StoredSettings() { std::filesystem::remove(file_); }

    HeadlessOptions options() const { return {.settings = file_}; }

private:
    std::filesystem::path file_ = testing::TempDir() + "zembrolia_settings_" + std::to_string(getpid()) + ".json";
};

}  // namespace zembrolia

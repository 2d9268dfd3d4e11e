#pragma once

#include <filesystem>
#include <random>
#include <set>

#include "platform/assets.h"
#include "platform/director.h"
#include "platform/draw_list.h"
#include "platform/input.h"
#include "platform/settings_store.h"

namespace zembrolia {

struct EngineOptions {
    std::filesystem::path assets;
    std::filesystem::path settings;  ///< Empty: nothing is stored.
    std::uint32_t seed = 0;
};

/// Everything that a running game stands on. One exists at a time, and whoever owns it steps it:
/// it has no clock of its own.
class Engine {
public:
    Engine(const Devices& outside, const EngineOptions& options);
    ~Engine();

    /// One frame: queued functions, input, timers and actions, scene changes, sound. Nothing
    /// happens while the director's frames are stopped.
    void step(double seconds);
    /// The running scene as it stands.
    const DrawList& draw();

    Devices devices;
    Assets assets;
    SettingsStore settings;
    Soundscape soundscape;
    SoundId lastSoundId = 0;
    std::mt19937 random;
    std::set<std::string> reportedProblems;
    Input input;
    Director director;

private:
    DrawList drawList_;
};

/// The engine that exists now.
Engine& engine();

}  // namespace zembrolia

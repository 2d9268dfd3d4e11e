#pragma once

// What the game asks of the running engine, as free functions.

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>

#include "platform/devices.h"

namespace zembrolia {

namespace audio {

/// An id is never 0 and never used twice; one whose effect is over does nothing.
SoundId play(const std::string& file);
SoundId loop(const std::string& file);
void preload(const std::string& file);
void pause(SoundId id);
void resume(SoundId id);
void stop(SoundId id);
void pauseAll();
/// Wakes only what `pauseAll` paused.
void resumeAll();
void stopAll();
void setEffectsVolume(double volume);

/// Music always loops.
void playMusic(const std::string& file);
bool isMusicPlaying();
void setMusicVolume(double volume);

}  // namespace audio

/// A missing key reads as 0 or false. Every write is saved at once.
namespace settings {

int getInt(const std::string& key);
bool getBool(const std::string& key);
void setInt(const std::string& key, int value);
void setBool(const std::string& key, bool value);

}  // namespace settings

namespace host {

/// Gives no value when the host has no such method.
std::optional<HostValue> call(const HostMethod& method, std::initializer_list<HostValue> arguments = {});
void startAnalytics();
/// Reports the name both as the screen's name and as its class.
void reportScreen(std::string_view name);

}  // namespace host

std::uint32_t randomNumber();
/// From `low` to `high`, both included.
int randomInt(int low, int high);

void log(std::string_view line);
/// Says, once, that a file is missing or damaged.
void reportProblem(const std::string& line);

/// The only call that other threads may make: runs the function at the start of the next frame.
void runOnGameThread(std::function<void()> function);

}  // namespace zembrolia

/*
 * Carries the game's calls to the running engine and keeps no state here. Apart from `preload`,
 * the audio calls only edit or read the engine's soundscape, the wanted state that the speaker is
 * given to follow. Settings go to the store, host calls and log lines to their devices.
 */
#include "platform/services.h"

#include "platform/engine.h"

namespace zembrolia {

namespace audio {
namespace {

std::vector<Effect>& effects() {
    return engine().soundscape.effects;
}

SoundId start(const std::string& file, bool loops) {
    return effects().emplace_back(Effect{.id = ++engine().lastSoundId, .file = file, .loops = loops}).id;
}

// The pointer is into the vector, so use it before an effect is added or removed. Null for an id
// no longer listed.
Effect* find(SoundId id) {
    const auto effect = std::ranges::find(effects(), id, &Effect::id);
    return effect == effects().end() ? nullptr : &*effect;
}

}  // namespace

SoundId play(const std::string& file) {
    return start(file, false);
}

SoundId loop(const std::string& file) {
    return start(file, true);
}

void preload(const std::string& file) {
    engine().devices.speaker.preload(file);
}

void pause(SoundId id) {
    if (Effect* effect = find(id)) effect->paused = true;
}

// Clears both flags, so one effect can go on while `pauseAll` still holds the others.
void resume(SoundId id) {
    if (Effect* effect = find(id)) effect->paused = effect->pausedWithAll = false;
}

void stop(SoundId id) {
    std::erase_if(effects(), [id](const Effect& effect) { return effect.id == id; });
}

// Has a flag of its own: after `pause(5)`, `pauseAll()` and `resumeAll()`, effect 5 is still
// paused.
void pauseAll() {
    for (Effect& effect : effects()) effect.pausedWithAll = true;
}

void resumeAll() {
    for (Effect& effect : effects()) effect.pausedWithAll = false;
}

void stopAll() {
    effects().clear();
}

void setEffectsVolume(double volume) {
    engine().soundscape.effectsVolume = volume;
}

void playMusic(const std::string& file) {
    engine().soundscape.music = file;
    // Counted even when the file is the same, so that a repeated request differs from music merely
    // going on.
    ++engine().soundscape.musicStarts;
}

bool isMusicPlaying() {
    return !engine().soundscape.music.empty();
}

void setMusicVolume(double volume) {
    engine().soundscape.musicVolume = volume;
}

}  // namespace audio

namespace settings {

int getInt(const std::string& key) {
    return engine().settings.get(key);
}

bool getBool(const std::string& key) {
    return getInt(key) != 0;
}

void setInt(const std::string& key, int value) {
    engine().settings.set(key, value);
}

void setBool(const std::string& key, bool value) {
    // Stays a flag in the store: true is saved as true, not as 1.
    engine().settings.set(key, value);
}

}  // namespace settings

namespace host {

std::optional<HostValue> call(const HostMethod& method, std::initializer_list<HostValue> arguments) {
    return engine().devices.host.call(method, arguments);
}

void startAnalytics() {
    engine().devices.host.startAnalytics();
}

void reportScreen(std::string_view name) {
    engine().devices.host.reportScreen(name, name);
}

}  // namespace host

std::uint32_t randomNumber() {
    return engine().random();
}

// `low` must not be above `high`, or the distribution's behaviour is undefined.
int randomInt(int low, int high) {
    return std::uniform_int_distribution(low, high)(engine().random);
}

void log(std::string_view line) {
    engine().devices.log.write(Severity::Note, line);
}

void reportProblem(const std::string& line) {
    if (engine().reportedProblems.insert(line).second) engine().devices.log.write(Severity::Problem, line);
}

}  // namespace zembrolia

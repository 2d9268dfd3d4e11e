/*
 * Decodes effects on a thread of their own and caches them by file name. A name goes from
 * `waiting_` to `decodingFile_` to `sounds_` and is in at most one of them; only `update` moves it
 * on, so `get` and `preload` never wait.
 */
#include "platform/sdl/sound_bank.h"

#include <SDL.h>

#include <utility>

#include "platform/engine.h"

namespace zembrolia::sdl {
namespace {

/// Over half a minute of sound.
constexpr std::size_t kBytesKept = 3 << 20;

std::size_t bytesOf(const Sound& sound) {
    return sound ? sound->alen : 0;
}

Sound decode(const std::filesystem::path& path) {
    Sound sound(Mix_LoadWAV_RW(SDL_RWFromFile(path.c_str(), "rb"), 1), Mix_FreeChunk);
    // SDL frees its error text by itself only on threads that it has started.
    SDL_TLSCleanup();
    return sound;
}

}  // namespace

std::optional<Sound> SoundBank::get(const std::string& file) {
    if (const auto known = sounds_.find(file); known != sounds_.end()) {
        known->second.lastUse = ++uses_;
        return known->second.sound;
    }
    std::erase(waiting_, file);
    if (file != decodingFile_) waiting_.push_front(file);
    return std::nullopt;
}

void SoundBank::preload(const std::string& file) {
    if (sounds_.contains(file) || file == decodingFile_ || std::ranges::count(waiting_, file) > 0) return;
    waiting_.push_back(file);
}

bool SoundBank::isDecoding() const {
    return decoding_.valid() && decoding_.wait_for(std::chrono::seconds(0)) != std::future_status::ready;
}

void SoundBank::update() {
    if (isDecoding()) return;
    if (decoding_.valid()) keep(std::exchange(decodingFile_, {}), decoding_.get());
    if (waiting_.empty()) return;
    decodingFile_ = waiting_.front();
    waiting_.pop_front();
    // A deferred task would never become ready, and `isDecoding` would stay true.
    decoding_ = std::async(std::launch::async, decode, engine().assets.path(decodingFile_));
}

// The new sound counts towards the bound but is not yet in the map, so it cannot be the one
// dropped: with 2.5 MiB kept and 1 MiB new, an oldest of 0.75 MiB goes and 2.75 MiB remain. A bad
// file is kept as null, so `get` answers without decoding it again.
void SoundBank::keep(const std::string& file, Sound sound) {
    if (!sound) reportBadFile(file);
    bytes_ += bytesOf(sound);
    while (bytes_ > kBytesKept && !sounds_.empty()) {
        const auto oldest = std::ranges::min_element(sounds_, {}, [](auto& entry) { return entry.second.lastUse; });
        bytes_ -= bytesOf(oldest->second.sound);
        sounds_.erase(oldest);
    }
    sounds_[file] = {std::move(sound), ++uses_};
}

}  // namespace zembrolia::sdl

#pragma once

#include <SDL_mixer.h>

#include <deque>
#include <future>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace zembrolia::sdl {

/// A decoded effect; null for a bad file.
using Sound = std::shared_ptr<Mix_Chunk>;

/// Decodes effects beside the game thread, one at a time, and keeps the ones last used.
class SoundBank {
public:
    /// The sound if it is decoded; otherwise it is the next to be.
    std::optional<Sound> get(const std::string& file);
    /// Decodes it when nothing is more urgent.
    void preload(const std::string& file);
    bool isDecoding() const;
    /// Once a frame: collects what has been decoded, reports it if it is bad, and starts on the next.
    void update();

private:
    struct Entry {
        Sound sound;
        std::uint64_t lastUse = 0;
    };

    void keep(const std::string& file, Sound sound);

    std::map<std::string, Entry> sounds_;
    std::size_t bytes_ = 0;
    std::uint64_t uses_ = 0;
    std::deque<std::string> waiting_;
    std::string decodingFile_;
    std::future<Sound> decoding_;
};

}  // namespace zembrolia::sdl

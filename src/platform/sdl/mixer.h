#pragma once

#include <array>
#include <optional>

#include "platform/devices.h"
#include "platform/sdl/owned.h"
#include "platform/sdl/sound_bank.h"

namespace zembrolia::sdl {

/// Plays the soundscape on the sound device. Without one it plays nothing, and effects end at once.
class Mixer : public Speaker {
public:
    Mixer();
    ~Mixer() override;

    bool hasDevice() const { return bank_.has_value(); }
    void preload(const std::string& file) override;
    void follow(Soundscape& wanted) override;
    /// While suspended everything is silent and keeps its place.
    void setSuspended(bool suspended);

private:
    struct Channel {
        SoundId effect = 0;  ///< 0 while it is free.
        Sound sound;
        bool paused = false;
    };

    void followMusic(const Soundscape& wanted);
    void freeChannelsNotIn(const std::vector<Effect>& effects);
    /// These two give false when the effect is over.
    bool follow(const Effect& effect);
    bool start(const Effect& effect);
    std::optional<int> channelOf(SoundId effect) const;

    std::optional<SoundBank> bank_;
    std::array<Channel, 64> channels_;
    Owned<Mix_Music, Mix_FreeMusic> music_;
    std::string musicFile_;
    unsigned musicStarts_ = 0;
    int musicVolume_ = -1;
    int effectsVolume_ = -1;
    bool suspended_ = false;
};

}  // namespace zembrolia::sdl

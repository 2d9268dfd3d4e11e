#include "platform/sdl/mixer.h"

#include <SDL.h>

#include <cmath>
#include <utility>

#include "platform/engine.h"

namespace zembrolia::sdl {
namespace {

// All of the game's sounds are mono, and decoding them as such halves their memory.
constexpr int kSampleRate = 44100;
constexpr int kSpeakers = 1;
constexpr int kBufferSamples = 1024;
constexpr int kForever = -1;
constexpr int kAllChannels = -1;

/// Anything over 1 is as loud as it gets.
int mixerVolume(double volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0, 1.0) * MIX_MAX_VOLUME));
}

}  // namespace

Mixer::Mixer() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
    if (Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, kSpeakers, kBufferSamples, nullptr, 0) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    Mix_Init(MIX_INIT_MP3);
    Mix_AllocateChannels(static_cast<int>(channels_.size()));
    bank_.emplace();
}

Mixer::~Mixer() {
    if (!hasDevice()) return;
    Mix_HaltChannel(kAllChannels);
    channels_ = {};
    bank_.reset();
    music_.reset();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Mixer::preload(const std::string& file) {
    if (hasDevice()) bank_->preload(file);
}

// SDL holds its audio lock while it decodes. Rather than wait for it, a frame leaves its changes to
// the next one, and a new decoding starts only after they are made.
void Mixer::follow(Soundscape& wanted) {
    if (!hasDevice()) {
        std::erase_if(wanted.effects, [](const Effect& effect) { return !effect.loops && effect.isSounding(); });
        return;
    }
    if (suspended_ || bank_->isDecoding()) return;

    followMusic(wanted);
    const int volume = mixerVolume(wanted.effectsVolume);
    if (std::exchange(effectsVolume_, volume) != volume) Mix_Volume(kAllChannels, volume);
    freeChannelsNotIn(wanted.effects);
    std::erase_if(wanted.effects, [this](const Effect& effect) { return !follow(effect); });
    bank_->update();
}

void Mixer::setSuspended(bool suspended) {
    suspended_ = suspended;
    if (!hasDevice()) return;
    if (suspended) {
        Mix_PauseMusic();
        Mix_Pause(kAllChannels);
        // The next frame wakes those that should sound.
        for (Channel& channel : channels_) channel.paused = true;
    } else {
        Mix_ResumeMusic();
    }
}

void Mixer::followMusic(const Soundscape& wanted) {
    const int volume = mixerVolume(wanted.musicVolume);
    if (std::exchange(musicVolume_, volume) != volume) Mix_VolumeMusic(volume);
    if (wanted.music == musicFile_ && wanted.musicStarts == musicStarts_) return;

    musicFile_ = wanted.music;
    musicStarts_ = wanted.musicStarts;
    music_.reset();
    if (musicFile_.empty()) return;
    music_.reset(Mix_LoadMUS(engine().assets.path(musicFile_).c_str()));
    if (!music_ || Mix_PlayMusic(music_.get(), kForever) != 0) reportBadFile(musicFile_);
}

void Mixer::freeChannelsNotIn(const std::vector<Effect>& effects) {
    for (int number = 0; Channel & channel : channels_) {
        if (channel.effect != 0 && std::ranges::count(effects, channel.effect, &Effect::id) == 0) {
            Mix_HaltChannel(number);
            channel = {};
        }
        ++number;
    }
}

bool Mixer::follow(const Effect& effect) {
    const std::optional<int> number = channelOf(effect.id);
    if (!number) return !effect.isSounding() || start(effect);

    Channel& channel = channels_[*number];
    if (!Mix_Playing(*number)) {
        channel = {};
        return false;
    }
    if (channel.paused && effect.isSounding()) Mix_Resume(*number);
    if (!channel.paused && !effect.isSounding()) Mix_Pause(*number);
    channel.paused = !effect.isSounding();
    return true;
}

bool Mixer::start(const Effect& effect) {
    const std::optional<Sound> sound = bank_->get(effect.file);
    if (!sound) return true;
    const std::optional<int> number = channelOf(0);
    // A loop waits for a channel; a single sound that came late would only confuse.
    if (!*sound || !number) return effect.loops;

    Mix_PlayChannel(*number, sound->get(), effect.loops ? kForever : 0);
    channels_[*number] = {effect.id, *sound};
    return true;
}

std::optional<int> Mixer::channelOf(SoundId effect) const {
    const auto found = std::ranges::find(channels_, effect, &Channel::effect);
    if (found == channels_.end()) return std::nullopt;
    return static_cast<int>(found - channels_.begin());
}

}  // namespace zembrolia::sdl

#pragma once

#include "platform/services.h"

namespace zembrolia {

/// The one looping effect of a cooking step. Starting another stops the last, so none is ever lost.
class LoopSound {
public:
    void start(const std::string& file) {
        stop();
        id_ = audio::loop(file);
    }
    /// Starts it paused, to be heard on `resume`.
    void arm(const std::string& file) {
        start(file);
        pause();
    }
    void pause() const { audio::pause(id_); }
    void resume() const { audio::resume(id_); }
    void stop() const { audio::stop(id_); }

private:
    SoundId id_ = 0;
};

}  // namespace zembrolia

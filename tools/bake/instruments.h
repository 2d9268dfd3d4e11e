#pragma once

#include "bake/workshop.h"

namespace bake {

constexpr int kSampleRate = 44100;

/// Mono audio at `kSampleRate`; full scale is 1.
using Samples = std::vector<float>;

/// One of sox's waves through a chain of sox effects, which may also hold the envelopes `decay`, `swell` and
/// `steady`. Noises have no `frequency`.
Samples synthesize(const std::string& wave, double seconds, const std::string& frequency, const Words& effects);

/// How the voice speaks: flite's settings, then the sox effects on what it says. Every clip depends on both.
extern const std::string kVoiceSettings;
extern const std::string kVoiceEffects;

Samples speak(const std::string& text);

/// A whole tune in ABC notation.
Samples perform(const std::string& abc);

void writeMp3(const Samples& samples, const fs::path& file);

}  // namespace bake

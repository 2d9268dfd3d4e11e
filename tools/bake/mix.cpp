/*
 * Renders a sound by scaling each layer to a peak of its own and adding it to one track, once per
 * hit. The track is then wrapped into a loop or trimmed at its end, and levelled last, because
 * levelling must measure what is really heard.
 */
#include "bake/mix.h"

#include <algorithm>
#include <cmath>
#include <random>

namespace bake {
namespace {

constexpr double kOrdinaryLoudness = -20;  // dB of full scale
constexpr double kHighestPeak = -4;        // leaves room for the encoder, and for effects played at volume 1.2
constexpr double kLoudnessWindow = 0.15;   // seconds
constexpr double kInaudible = -54;         // dB of the sound's peak

// Turns decibels into a factor: -20 gives 0.1 and 0 gives 1.
double amplitude(double decibels) {
    return std::pow(10, decibels / 20);
}

size_t samplesIn(double seconds) {
    return static_cast<size_t>(std::lround(seconds * kSampleRate));
}

double peakOf(const Samples& samples) {
    float peak = 0;
    for (float sample : samples) peak = std::max(peak, std::abs(sample));
    // `mix` divides by the peak, so silence, and likewise an empty track, has to stop here.
    if (peak == 0) fail("a layer is silent");
    return peak;
}

/// The root mean square of the loudest stretch.
double loudnessOf(const Samples& samples) {
    const size_t window = samplesIn(kLoudnessWindow);
    double energy = 0;
    double most = 0;
    for (size_t at = 0; at < samples.size(); ++at) {
        energy += std::pow(samples[at], 2);
        if (at >= window) energy -= std::pow(samples[at - window], 2);
        most = std::max(most, energy);
    }
    // Divides by the whole window even if the sound is shorter, so brief sounds count as quieter:
    // a steady 0.5 lasting half a window gives 0.35.
    return std::sqrt(most / static_cast<double>(window));
}

void add(const Samples& source, const Hit& hit, double gain, Samples& track) {
    const size_t start = samplesIn(hit.time);
    // A hit at speed 2 is half as long and an octave higher: 1000 samples become 500, the last one
    // read at position 998.
    const auto length = static_cast<size_t>(static_cast<double>(source.size()) / hit.speed);
    track.resize(std::max(track.size(), start + length));
    for (size_t at = 0; at < length; ++at) {
        const double position = static_cast<double>(at) * hit.speed;
        const auto before = static_cast<size_t>(position);
        const double next = before + 1 < source.size() ? source[before + 1] : 0;
        const double sample = std::lerp(source[before], next, position - std::floor(position));
        track[start + at] += static_cast<float>(sample * gain * hit.gain);
    }
}

void wrapAround(Samples& track, size_t length) {
    // With a length of 100, sample 250 is added to sample 50. A track that is too short is padded
    // with silence by the resize.
    for (size_t at = length; at < track.size(); ++at) track[at % length] += track[at];
    track.resize(length);
}

void trimTail(Samples& track) {
    const double inaudible = peakOf(track) * amplitude(kInaudible);
    while (std::abs(track.back()) < inaudible) track.pop_back();
}

}  // namespace

std::vector<Hit> scatter(int count, double seconds) {
    // Seeded with the count, so that equal arguments give equal hits and a bake can be repeated.
    std::minstd_rand engine(static_cast<unsigned>(count));
    const auto random = [&] { return static_cast<double>(engine() % 1000) / 1000; };
    std::vector<Hit> hits;
    for (int slot = 0; slot < count; ++slot) {
        // One hit falls in each slot: of 4 hits in 2 seconds, the second lies between 0.5 and 1.
        // Speeds run from about 0.71 to 1.41.
        hits.push_back({.time = (slot + random()) * seconds / count,
                        .gain = amplitude(-10 * random()),
                        .speed = std::exp2(random() - 0.5)});
    }
    return hits;
}

Samples mix(const Sound& sound) {
    Samples track;
    for (const Layer& layer : sound.layers) {
        const Samples source = layer.source();
        const double gain = amplitude(layer.decibels) / peakOf(source);
        for (const Hit& hit : layer.hits) add(source, hit, gain, track);
    }
    if (sound.loopSeconds > 0) {
        wrapAround(track, std::max<size_t>(1, samplesIn(sound.loopSeconds)));
    } else {
        trimTail(track);
    }
    // The peak limit wins over the loudness: at loudness 0.05 and peak 0.9 the first asks for a
    // gain of 2, the second allows 0.7.
    const double gain = std::min(amplitude(kOrdinaryLoudness + sound.decibels) / loudnessOf(track),
                                 amplitude(kHighestPeak) / peakOf(track));
    for (float& sample : track) sample *= static_cast<float>(gain);
    return track;
}

}  // namespace bake

#include "bake/instruments.h"

#include <algorithm>
#include <cstring>

#include "bake/files.h"

namespace bake {
namespace {

const std::string kSoundFont = "/usr/share/sounds/sf2/TimGM6mb.sf2";
const std::string kRate = std::to_string(kSampleRate);
const Words kRawFormat = {"-t", "f32", "-r", kRate, "-c", "1"};

/// A steady layer runs on for this many seconds, which a loop cross-fades with its start.
constexpr double kOverlap = 0.2;

Words operator+(Words words, const Words& more) {
    words.insert(words.end(), more.begin(), more.end());
    return words;
}

Samples sox(const Workshop& workshop, const Words& input, const Words& effects) {
    const std::string raw = workshop.file("samples.raw");
    // -R gives the same noise on every run.
    workshop.run(Words{"sox", "-R"} + input + kRawFormat + Words{raw} + effects);
    const std::string bytes = readFile(raw);
    if (bytes.empty()) fail("a layer is empty");
    Samples samples(bytes.size() / sizeof(float));
    std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(float));
    return samples;
}

/// The sox effects that a word of an effect chain stands for.
std::string spelledOut(const std::string& word, double seconds, bool isNoise) {
    if (word == "decay") return fmt::format("fade t 0.001 fade t 0 {0} {0} fade t 0 {0} {0} fade t 0 {0} {0}", seconds);
    if (word == "swell") return fmt::format("fade h {0:.4f} {1} {0:.4f}", seconds * 0.49, seconds);
    // Two stretches of noise add up by power, two of a tone by amplitude.
    if (word == "steady") return fmt::format("fade {0} {1} {2} {1}", isNoise ? 'q' : 't', kOverlap, seconds);
    return word;
}

}  // namespace

// A higher, livelier melody makes the voice bright for a child. It is raised by the voice's own intonation and not
// by playing it faster, which would shift the vowels and blur the consonants; for the same reason the words keep
// their natural pace and the treble lift stays small.
const std::string kVoiceSettings = "int_f0_target_mean=200 int_f0_target_stddev=36";
// The silence before the first word is cut to a tenth of a second: with less, a speech recogniser misses the first
// consonant of some words.
const std::string kVoiceEffects = "gain -6 highpass 120 treble 2 4000 silence 1 0.005 -56d fade t 0.004 pad 0.1";

Samples synthesize(const std::string& wave, double seconds, const std::string& frequency, const Words& effects) {
    if (std::ranges::count(effects, "steady") > 0) seconds += kOverlap;
    // The gain leaves the effects room to work without clipping.
    std::string chain = fmt::format("synth {} {} {} gain -20", seconds, wave, frequency);
    for (const std::string& word : effects) chain += ' ' + spelledOut(word, seconds, frequency.empty());
    return sox(Workshop(), {"-r", kRate, "-c", "1", "-n"}, split(chain, ' '));
}

Samples speak(const std::string& text) {
    const Workshop workshop;
    const std::string speech = workshop.file("speech.wav");
    Words command = {"flite", "-voice", "slt", "-t", text, "-o", speech};
    for (const std::string& setting : split(kVoiceSettings, ' ')) command.insert(command.end(), {"--setf", setting});
    workshop.run(command);
    return sox(workshop, {speech}, split(kVoiceEffects, ' '));
}

Samples perform(const std::string& abc) {
    if (!fs::exists(kSoundFont)) fail("{} is missing; install timgm6mb-soundfont", kSoundFont);
    const Workshop workshop;
    const std::string score = workshop.file("tune.abc");
    const std::string midi = workshop.file("tune.mid");
    const std::string recording = workshop.file("tune.wav");
    writeFile(score, abc);
    // abc2midi reports success whatever it thinks of the tune.
    const std::string remarks = workshop.run({"abc2midi", score, "-o", midi});
    if (remarks.find("Error") != std::string::npos) fail("abc2midi failed: {}", remarks);
    workshop.run(split("fluidsynth -n -i -f /dev/null -C 0 -g 0.4 -O float -T wav", ' ') +
                 Words{"-r", kRate, "-F", recording, kSoundFont, midi});
    return sox(workshop, {recording}, {"remix", "-"});
}

void writeMp3(const Samples& samples, const fs::path& file) {
    const Workshop workshop;
    const std::string raw = workshop.file("mix.raw");
    writeFile(raw, {reinterpret_cast<const char*>(samples.data()), samples.size() * sizeof(float)});
    // Only at a variable bit rate does sox write the header that tells a decoder how much padding to drop.
    // Without it every loop would have a gap.
    workshop.run(Words{"sox", "-R"} + kRawFormat + Words{raw, "-t", "mp3", "-C", "-0.2", file});
}

}  // namespace bake

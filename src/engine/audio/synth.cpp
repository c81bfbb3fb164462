/*
 * Builds sounds as float sample buffers from oscillators, envelopes, filters and mixing, and
 * finally converts them to 16-bit clips. Render makes one tone, the effects rework a buffer in
 * place, and the loop functions lay tones or finished sounds on a beat grid so that tails wrap
 * round to the start. Values may exceed -1..1 along the way, as only the PCM conversion limits
 * them. Lengths in seconds become sample counts through one shared rounding rule.
 */
#include "engine/audio/synth.h"

#include <algorithm>
#include <cmath>

#include "engine/core/math.h"

namespace engine::synth {

namespace {

constexpr float kTwoPi = 2.0f * kPi;

// Falls from 1 to exactly 0 as x goes 0..1, steep first like a natural decay.
float DecayCurve(float x) {
    constexpr float k = 5.0f;
    // exp(-5) is about 0.0067; subtracting it and rescaling makes the curve end at exactly 0, so a
    // sound stops without a click. Halfway, at x = 0.5, the level is already down to about 0.076.
    const float floor = std::exp(-k);
    return (std::exp(-k * Clamp01(x)) - floor) / (1.0f - floor);
}

// Removes the step of a naive sawtooth or pulse at the wrap point (polyBLEP), which keeps
// bright waves from aliasing into harsh whistles.
float PolyBlep(float t, float dt) {
    // t and dt are in cycles, so only about one sample on each side of the wrap is corrected. The
    // correction runs from 0 up to 1 just before the wrap, then from -1 back to 0 after it.
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0f;
    }
    if (t > 1.0f - dt) {
        t = (t - 1.0f) / dt;
        return t * t + t + t + 1.0f;
    }
    return 0.0f;
}

float Oscillator(Wave wave, float phase, float dt, float duty, NoiseSource& noise) {
    switch (wave) {
        case Wave::Sine: return std::sin(kTwoPi * phase);
        // Gives -1 at phase 0, 1 at phase 0.5 and -1 again at the wrap.
        case Wave::Triangle: return 1.0f - 4.0f * std::fabs(phase - 0.5f);
        case Wave::Saw: return 2.0f * phase - 1.0f - PolyBlep(phase, dt);
        case Wave::Square: {
            float v = phase < duty ? 1.0f : -1.0f;
            v += PolyBlep(phase, dt);
            // The pulse rises at phase 0 and falls at duty. Shifting the phase puts the fall at 0,
            // and the minus sign fits its opposite direction.
            v -= PolyBlep(std::fmod(phase + 1.0f - duty, 1.0f), dt);
            // The mean of the raw pulse is 2 * duty - 1: for duty 0.25 that is -0.5, so the levels
            // become 1.5 and -0.5.
            return v - (2.0f * duty - 1.0f);  // no DC offset for narrow pulses
        }
        case Wave::Noise: return noise.Next();
    }
    return 0.0f;
}

// Sweeps by equal ratios, so halfway from 200 to 800 Hz is 400 Hz. An end of 0 or less means no
// sweep, and the n < 2 test avoids dividing by zero. fromHz must be positive when sweeping.
float SweptHz(float fromHz, float toHz, std::size_t i, std::size_t n) {
    if (toHz <= 0.0f || n < 2) return fromHz;
    return fromHz * std::pow(toHz / fromHz, static_cast<float>(i) / static_cast<float>(n - 1));
}

float OnePoleCoefficient(float hz, int sampleRate) {
    return 1.0f - std::exp(-kTwoPi * std::max(hz, 1.0f) / static_cast<float>(sampleRate));
}

// Rounds up so that a partial last sample is kept; zero, negative and NaN lengths give no samples.
std::size_t SamplesFor(float seconds, int sampleRate) {
    return seconds > 0.0f ? static_cast<std::size_t>(std::ceil(seconds * sampleRate)) : 0;
}

}  // namespace

// A zero state would stay zero through every xor and shift, so seed 0 is replaced by a nonzero
// constant.
NoiseSource::NoiseSource(uint32_t seed) : state_(seed ? seed : 0x9E3779B9u) {}

float NoiseSource::Next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    // Dividing by 2^31 maps the 32-bit state to 0..2, and subtracting 1 centres it. Equal seeds
    // give equal noise.
    return static_cast<float>(state_) / 2147483648.0f - 1.0f;
}

float Envelope::Level(float t, float held) const {
    if (t < 0.0f) return 0.0f;
    auto beforeRelease = [this](float time) {
        // These divisions cannot be by zero: the tests only pass for t >= 0 when the stage has a
        // positive length.
        if (time < attack) return time / attack;
        if (time < attack + decay) return sustain + (1.0f - sustain) * DecayCurve((time - attack) / decay);
        return sustain;
    };
    // A tone with no hold time plays attack and decay only. The length check also silences a held
    // tone once a zero sustain has been reached.
    if (held <= 0.0f || t < held) return t < Length(held) ? beforeRelease(t) : 0.0f;
    if (release <= 0.0f) return 0.0f;
    // The release falls from the level reached when the hold ended: with a 0.2 s attack and a 0.1
    // s hold it starts at 0.5, so there is no jump.
    return beforeRelease(held) * DecayCurve((t - held) / release);
}

float Envelope::Length(float held) const {
    if (held <= 0.0f) return attack + decay;
    // With zero sustain nothing is left to release. Attack 0.01, decay 0.2 and a 1 s hold give
    // 0.21 s, which saves rendering silence.
    if (sustain <= 0.0f && held >= attack + decay) return attack + decay;
    return held + std::max(release, 0.0f);
}

Samples Render(const Tone& tone, int sampleRate) {
    const float length = tone.envelope.Length(tone.held);
    Samples out(SamplesFor(length, sampleRate));
    const float glide = tone.glideSeconds > 0.0f ? tone.glideSeconds : length;
    const float sr = static_cast<float>(sampleRate);
    // The logarithm of the ratio is taken once, and each sample then needs only an exp.
    // tone.frequency must be positive for a glide.
    const float glideLog = tone.endFrequency > 0.0f ? std::log(tone.endFrequency / tone.frequency) : 0.0f;
    NoiseSource noise(tone.seed);
    float phase = 0.0f;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float t = static_cast<float>(i) / sr;
        float hz = tone.frequency;
        // The cap at 1 holds the end pitch once the glide is over.
        if (tone.endFrequency > 0.0f) hz *= std::exp(glideLog * std::min(t / glide, 1.0f));
        if (tone.vibratoHz > 0.0f && tone.vibratoSemitones != 0.0f) {
            const float fade = tone.vibratoFade > 0.0f ? std::max(0.0f, 1.0f - t / tone.vibratoFade) : 1.0f;
            // Twelve semitones double the frequency. vibratoFade shrinks the depth linearly to
            // nothing.
            hz *= std::exp2(tone.vibratoSemitones * fade * std::sin(kTwoPi * tone.vibratoHz * t) / 12.0f);
        }
        const float dt = std::min(hz / sr, 0.5f);
        out[i] = Oscillator(tone.wave, phase, dt, tone.duty, noise) * tone.envelope.Level(t, tone.held) * tone.gain;
        // Adding up phase steps, instead of computing the phase from t, keeps the wave continuous
        // while its pitch changes. The step is capped at half a cycle, the Nyquist limit.
        phase += dt;
        phase -= std::floor(phase);
    }
    if (tone.lowPassHz > 0.0f) LowPass(out, tone.lowPassHz, tone.lowPassEndHz, sampleRate);
    return out;
}

Samples Silence(float seconds, int sampleRate) { return Samples(SamplesFor(seconds, sampleRate), 0.0f); }

void LowPass(Samples& samples, float fromHz, float toHz, int sampleRate) {
    float y = 0.0f;
    // A fixed cutoff needs its exponential only once; a swept one needs a new coefficient for each
    // sample.
    const bool fixed = toHz <= 0.0f;
    const float fixedA = OnePoleCoefficient(fromHz, sampleRate);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const float a = fixed ? fixedA : OnePoleCoefficient(SweptHz(fromHz, toHz, i, samples.size()), sampleRate);
        y += a * (samples[i] - y);
        samples[i] = y;
    }
}

void HighPass(Samples& samples, float fromHz, float toHz, int sampleRate) {
    // The RC form rather than "input minus low-pass": it passes highs at full level.
    const float dt = 1.0f / static_cast<float>(sampleRate);
    float previousIn = 0.0f, y = 0.0f;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const float hz = SweptHz(fromHz, toHz, i, samples.size());
        const float alpha = 1.0f / (1.0f + kTwoPi * std::max(hz, 1.0f) * dt);
        y = alpha * (y + samples[i] - previousIn);
        // The input has to be saved before the next line overwrites it with the output.
        previousIn = samples[i];
        samples[i] = y;
    }
}

void BandPass(Samples& samples, float fromHz, float toHz, float q, int sampleRate) {
    const float damping = 1.0f / std::max(q, 0.1f);
    // The state-variable filter is only stable well below the Nyquist frequency.
    const float maxHz = static_cast<float>(sampleRate) / 6.0f;
    float low = 0.0f, band = 0.0f;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const float hz = std::min(SweptHz(fromHz, toHz, i, samples.size()), maxHz);
        const float f = 2.0f * std::sin(kPi * hz / static_cast<float>(sampleRate));
        // The order is part of the filter: low takes the previous band, high takes the new low,
        // and band then takes the new high.
        low += f * band;
        const float high = samples[i] - low - damping * band;
        band += f * high;
        samples[i] = band * damping;  // unity gain at the centre frequency
    }
}

void Echo(Samples& samples, float delaySeconds, float feedback, float wet, bool circular, int sampleRate) {
    const std::size_t delay = SamplesFor(delaySeconds, sampleRate);
    if (delay == 0 || samples.empty() || wet == 0.0f) return;
    // Feedback must stay below 1, or the loop that counts the taps would never end.
    feedback = Clamp(feedback, 0.0f, 0.95f);
    int taps = 1;
    // Counts repeats until they fall below 0.005. Feedback 0.5 passes the test seven times, down
    // to 0.0078, which gives 8 taps.
    for (float level = feedback; level >= 0.005f; level *= feedback) ++taps;
    // The copy keeps echoes already mixed in from being read as source again.
    const Samples dry = samples;
    if (!circular) samples.resize(dry.size() + delay * static_cast<std::size_t>(taps), 0.0f);
    float level = wet;
    for (int k = 1; k <= taps; ++k, level *= feedback) {
        // Circular echoes wrap at the loop length; otherwise the huge modulus leaves the offset as
        // it is. The first tap has level wet, and each later one is multiplied by feedback.
        MixInto(samples, dry, (delay * static_cast<std::size_t>(k)) % (circular ? dry.size() : SIZE_MAX), level,
                circular);
    }
}

// Adds src to dst. With wrap the length of dst is fixed and a long src goes round as often as
// needed; without it dst grows with zeros to fit.
void MixInto(Samples& dst, const Samples& src, std::size_t offset, float gain, bool wrap) {
    if (wrap) {
        if (dst.empty()) return;
        // Walk the loop in contiguous runs rather than taking a modulo per sample.
        std::size_t at = offset % dst.size();
        for (std::size_t i = 0; i < src.size();) {
            // With 10 samples in dst, offset 8 and 5 in src, the first run fills 8 and 9 and the
            // second fills 0 to 2.
            const std::size_t run = std::min(src.size() - i, dst.size() - at);
            for (std::size_t k = 0; k < run; ++k) dst[at + k] += src[i + k] * gain;
            i += run;
            at = 0;
        }
        return;
    }
    if (dst.size() < offset + src.size()) dst.resize(offset + src.size(), 0.0f);
    for (std::size_t i = 0; i < src.size(); ++i) dst[offset + i] += src[i] * gain;
}

void Gain(Samples& samples, float gain) {
    for (float& s : samples) s *= gain;
}

void FadeIn(Samples& samples, float seconds, int sampleRate) {
    const std::size_t n = std::min(SamplesFor(seconds, sampleRate), samples.size());
    for (std::size_t i = 0; i < n; ++i) samples[i] *= static_cast<float>(i) / static_cast<float>(n);
}

void FadeOut(Samples& samples, float seconds, int sampleRate) {
    const std::size_t n = std::min(SamplesFor(seconds, sampleRate), samples.size());
    // Counts back from the end: for n = 4 the last four samples are scaled by 0.75, 0.5, 0.25 and
    // 0.
    for (std::size_t i = 0; i < n; ++i)
        samples[samples.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(n);
}

void SoftClip(Samples& samples, float drive) {
    if (drive <= 0.0f) return;
    // The scale maps an input of 1 back to 1, so drive raises quiet parts without raising a
    // full-level peak.
    const float scale = 1.0f / std::tanh(drive);
    for (float& s : samples) s = std::tanh(drive * s) * scale;
}

float Peak(const Samples& samples) {
    float peak = 0.0f;
    for (float s : samples) peak = std::max(peak, std::fabs(s));
    return peak;
}

void Normalize(Samples& samples, float peak) {
    const float current = Peak(samples);
    // Silence is left alone, which also avoids dividing by zero.
    if (current > 0.0f) Gain(samples, peak / current);
}

float DbToGain(float decibels) { return std::pow(10.0f, decibels / 20.0f); }
// Zero has no finite decibel value, so -200 stands for it.
float GainToDb(float gain) { return gain > 0.0f ? 20.0f * std::log10(gain) : -200.0f; }

float MidiToFrequency(float midi) { return 440.0f * std::exp2((midi - 69.0f) / 12.0f); }

// Accepts a capital letter, an optional # or b, an optional minus and one octave digit; the rest
// gives -1. "A4" is 9 + 5 * 12 = 69 and "Bb3" is 10 + 4 * 12 = 58.
int NoteToMidi(std::string_view name) {
    static constexpr int kLetterSemitone[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    if (name.size() < 2) return -1;
    const char letter = name[0];
    if (letter < 'A' || letter > 'G') return -1;
    int semitone = kLetterSemitone[letter - 'A'];
    std::size_t i = 1;
    if (name[i] == '#') {
        ++semitone;
        ++i;
    } else if (name[i] == 'b') {
        --semitone;
        ++i;
    }
    bool negative = false;
    if (i < name.size() && name[i] == '-') {
        negative = true;
        ++i;
    }
    // Exactly one character must remain, and testing that first keeps name[i] within the text.
    if (i + 1 != name.size() || name[i] < '0' || name[i] > '9') return -1;
    const int octave = (negative ? -1 : 1) * (name[i] - '0');
    const int midi = (octave + 1) * 12 + semitone;
    // The octave digit alone does not ensure the MIDI range: "G9" is 127, while "G#9" is refused.
    return midi >= 0 && midi <= 127 ? midi : -1;
}

// Renders each note with its full tail and mixes it in with wrapping, so a release that passes the
// loop's end sounds at its start and the repeat has no gap. bpm must be positive.
Samples RenderLoop(const std::vector<Note>& notes, const Tone& voice, float bpm, float loopBeats, int sampleRate) {
    const float secondsPerBeat = 60.0f / bpm;
    Samples loop(SamplesFor(loopBeats * secondsPerBeat, sampleRate), 0.0f);
    if (loop.empty()) return loop;
    for (const Note& note : notes) {
        Tone tone = voice;
        tone.frequency = MidiToFrequency(static_cast<float>(note.midi));
        // Keeps the glide's interval: a voice going from 440 to 220 Hz played at 880 Hz ends at
        // 440 Hz.
        if (tone.endFrequency > 0.0f) tone.endFrequency *= tone.frequency / voice.frequency;
        tone.held = note.beats * secondsPerBeat;
        tone.gain *= note.velocity;
        const auto start = static_cast<std::size_t>(std::lround(note.beat * secondsPerBeat * sampleRate));
        MixInto(loop, Render(tone, sampleRate), start % loop.size(), 1.0f, true);
    }
    return loop;
}

// Repeats one finished sound at the given beats; beats past the end of the loop wrap round.
void PlaceInLoop(Samples& loop, const Samples& sound, const std::vector<float>& beats, float bpm, float gain,
                 int sampleRate) {
    if (loop.empty()) return;
    const float secondsPerBeat = 60.0f / bpm;
    for (float beat : beats) {
        const auto start = static_cast<std::size_t>(std::lround(beat * secondsPerBeat * sampleRate));
        MixInto(loop, sound, start % loop.size(), gain, true);
    }
}

AudioClip ToClip(const Samples& samples, std::string name, int sampleRate) {
    return AudioClip(std::move(name), sampleRate, ToPcm(samples));
}

AudioClip::Samples ToPcm(const Samples& samples) {
    AudioClip::Samples pcm;
    pcm.reserve(samples.size());
    for (float s : samples) {
        const long v = std::lround(static_cast<double>(s) * 32767.0);
        // Clamping after the scaling makes loud samples flatten instead of wrapping to the
        // opposite sign: 1.5 gives 49151, stored as 32767.
        pcm.push_back(static_cast<int16_t>(std::clamp<long>(v, -32768, 32767)));
    }
    return pcm;
}

}  // namespace engine::synth

// Small sound-synthesis kit for making clips in code: oscillators, envelopes, pitch glides,
// filters, mixing and a note sequencer for music loops. Everything works on mono float buffers
// (nominal range -1..1) and is deterministic: noise comes from seeded generators.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace engine::synth {

inline constexpr int kSampleRate = 44100;

using Samples = std::vector<float>;

enum class Wave { Sine, Square, Triangle, Saw, Noise };

// White noise in -1..1 from a 32-bit xorshift: the same seed gives the same sequence.
class NoiseSource {
public:
    explicit NoiseSource(uint32_t seed = 1);
    float Next();

private:
    uint32_t state_;
};

// Attack, decay to the sustain level, hold until the note is released, then release to
// silence. Times in seconds. Decay and release curves are exponential-like and reach exactly
// zero, so notes never end in a click. With sustain 0 it is a plain attack-decay envelope.
struct Envelope {
    float attack = 0.005f;
    float decay = 0.2f;
    float sustain = 0.0f;
    float release = 0.05f;

    // Level at time t of a note released at `held` seconds (held <= 0: never released).
    float Level(float t, float held) const;
    // When such a note falls silent; a note never released lasts attack + decay.
    float Length(float held) const;
};

// One synthesised note. The frequency glides exponentially from `frequency` to `endFrequency`
// over `glideSeconds` (the whole note when 0) and then stays; endFrequency <= 0 means no glide.
struct Tone {
    Wave wave = Wave::Sine;
    float frequency = 440.0f;
    float endFrequency = 0.0f;
    float glideSeconds = 0.0f;
    float duty = 0.5f;              // pulse width of Square
    float vibratoHz = 0.0f;         // pitch wobble rate
    float vibratoSemitones = 0.0f;  // and depth
    float vibratoFade = 0.0f;       // seconds for the wobble to die away (0: constant)
    float gain = 1.0f;
    float held = 0.0f;          // release time; <= 0: never released (use with sustain 0)
    float lowPassHz = 0.0f;     // built-in low-pass (0: none), gliding to lowPassEndHz
    float lowPassEndHz = 0.0f;  // over the note, e.g. a pluck that darkens as it fades
    Envelope envelope;
    uint32_t seed = 1;  // for Noise
};

// Renders the tone for envelope.Length(held) seconds.
Samples Render(const Tone& tone, int sampleRate = kSampleRate);
// `seconds` of silence.
Samples Silence(float seconds, int sampleRate = kSampleRate);

// One-pole filters (6 dB per octave, gentle and cheap). The cutoff glides exponentially from
// fromHz to toHz across the buffer; toHz <= 0 keeps it fixed.
void LowPass(Samples& samples, float fromHz, float toHz = 0.0f, int sampleRate = kSampleRate);
void HighPass(Samples& samples, float fromHz, float toHz = 0.0f, int sampleRate = kSampleRate);
// Resonant two-pole band-pass (state-variable), for whooshes and wooden knocks; q ~ 0.5..10.
void BandPass(Samples& samples, float fromHz, float toHz, float q, int sampleRate = kSampleRate);

// Repeats of the signal every delaySeconds, each `feedback` times the last, added at `wet`.
// Circular echoes wrap around the end so a music loop stays seamless.
void Echo(Samples& samples, float delaySeconds, float feedback, float wet, bool circular, int sampleRate = kSampleRate);

// Adds src * gain into dst starting at `offset`; dst grows to fit unless `wrap`, in which case
// the part past the end continues from the beginning (for loops).
void MixInto(Samples& dst, const Samples& src, std::size_t offset, float gain = 1.0f, bool wrap = false);
// Scales every sample; the fades ramp linearly over the first / last `seconds`.
void Gain(Samples& samples, float gain);
void FadeIn(Samples& samples, float seconds, int sampleRate = kSampleRate);
void FadeOut(Samples& samples, float seconds, int sampleRate = kSampleRate);
// Gentle saturation: tanh(drive * x) / tanh(drive); keeps small signals nearly linear.
void SoftClip(Samples& samples, float drive);
float Peak(const Samples& samples);
// Scales so the peak is `peak` (linear); silence stays silence.
void Normalize(Samples& samples, float peak);
float DbToGain(float decibels);
float GainToDb(float gain);

// Equal temperament, A4 = MIDI 69 = 440 Hz.
float MidiToFrequency(float midi);
// "C4" = 60, "F#3", "Bb2", "A-1"; -1 for anything else.
int NoteToMidi(std::string_view name);

// A note of a sequence, placed in beats.
struct Note {
    float beat = 0.0f;
    float beats = 1.0f;  // how long the note is held
    int midi = 60;
    float velocity = 1.0f;
};

// Renders the notes with `voice` (its pitch set per note, a glide kept in proportion, its
// envelope held for the note's length) into a loop `loopBeats` long at `bpm`. Tails that run
// past the end wrap to the beginning, so the loop joins seamlessly.
Samples RenderLoop(const std::vector<Note>& notes, const Tone& voice, float bpm, float loopBeats,
                   int sampleRate = kSampleRate);
// Adds a ready-made sound (a drum hit) at each beat into a loop, wrapping like RenderLoop.
void PlaceInLoop(Samples& loop, const Samples& sound, const std::vector<float>& beats, float bpm, float gain = 1.0f,
                 int sampleRate = kSampleRate);

// Converts to 16-bit samples, rounding and clamping to the sample range; ToClip makes them a clip.
AudioClip::Samples ToPcm(const Samples& samples);
AudioClip ToClip(const Samples& samples, std::string name, int sampleRate = kSampleRate);

}  // namespace engine::synth

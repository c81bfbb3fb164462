/*
 * Checks the synthesizer by measuring what it renders: lengths, peaks, RMS levels and, where the
 * maths gives them, exact values. A Tone is rendered to float samples, which the filters, Echo and
 * SoftClip then change in place, and ToClip turns such samples into a 16-bit clip. Tests that
 * compare before and after therefore keep a dry copy.
 */
#include "engine/audio/synth.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace engine::synth {
namespace {

// Squares are summed in double so that long buffers lose little precision; an empty buffer gives 0
// instead of a division by zero.
float Rms(const Samples& s) {
    double sum = 0;
    for (float v : s) sum += static_cast<double>(v) * v;
    return s.empty() ? 0.0f : static_cast<float>(std::sqrt(sum / s.size()));
}

Samples SineSeconds(float hz, float seconds) {
    Tone t;
    t.frequency = hz;
    // Decaying to a sustain of 1 leaves the level unchanged, so the decay time serves here to give
    // the tone its duration.
    t.envelope = {0.0f, seconds, 1.0f, 0.0f};  // flat: attack 0, sustain 1, never released
    return Render(t);
}

struct NoteCase {
    std::string name;
    int midi;
};

TEST(Synth, NoteNamesMapToMidi) {
    // An expected -1 means the name is rejected. Octaves change at C, so Cb4 is 59, one below C4,
    // and G#9 would be 128, past the top note 127.
    const NoteCase cases[] = {{"C4", 60},  {"A4", 69}, {"F#3", 54}, {"Bb2", 46}, {"Cb4", 59}, {"C-1", 0},  {"G9", 127},
                              {"G#9", -1}, {"H4", -1}, {"c4", -1},  {"C", -1},   {"C#", -1},  {"C44", -1}, {"", -1}};
    for (const NoteCase& c : cases) EXPECT_EQ(NoteToMidi(c.name), c.midi) << c.name;
    EXPECT_FLOAT_EQ(MidiToFrequency(69), 440.0f);
    EXPECT_NEAR(MidiToFrequency(60), 261.626f, 0.01f);
}

TEST(Synth, EnvelopeRisesHoldsAndFallsToExactlyZero) {
    // The fields are attack, decay, sustain level and release; Level takes the time and how long
    // the note is held. Held for 1 s, the note ends at 1.2 s, and 1.1 s falls inside the release.
    const Envelope env{0.01f, 0.1f, 0.5f, 0.2f};
    EXPECT_FLOAT_EQ(env.Level(0.0f, 1.0f), 0.0f);
    EXPECT_NEAR(env.Level(0.01f, 1.0f), 1.0f, 1e-4f);
    EXPECT_FLOAT_EQ(env.Level(0.5f, 1.0f), 0.5f);
    EXPECT_FLOAT_EQ(env.Length(1.0f), 1.2f);
    EXPECT_FLOAT_EQ(env.Level(1.2f, 1.0f), 0.0f);
    EXPECT_GT(env.Level(1.1f, 1.0f), 0.0f);
    // Released mid-attack: the release starts from where the level got to, without a jump.
    EXPECT_NEAR(env.Level(0.005f, 0.005f), 0.5f, 1e-4f);

    // With nothing to sustain, a note held for no time still runs its attack and decay in full:
    // 0.002 + 0.1 = 0.102 s.
    const Envelope hit{0.002f, 0.1f, 0.0f, 0.0f};
    EXPECT_FLOAT_EQ(hit.Length(0.0f), 0.102f);
    EXPECT_FLOAT_EQ(hit.Level(0.102f, 0.0f), 0.0f);
}

TEST(Synth, RenderedNotesStartAndEndSilentAndLastTheirEnvelope) {
    for (Wave wave : {Wave::Sine, Wave::Square, Wave::Triangle, Wave::Saw, Wave::Noise}) {
        Tone t;
        t.wave = wave;
        t.frequency = 300.0f;
        t.endFrequency = 900.0f;
        t.envelope = {0.01f, 0.2f, 0.0f, 0.0f};
        const Samples s = Render(t);
        // Attack and decay add up to 0.21 s, about 9261 samples at 44100 per second.
        ASSERT_EQ(s.size(), static_cast<std::size_t>(std::ceil(0.21f * kSampleRate)));
        EXPECT_NEAR(s.front(), 0.0f, 1e-3f);
        EXPECT_NEAR(s.back(), 0.0f, 1e-2f);
        EXPECT_GT(Peak(s), 0.5f);
        EXPECT_LE(Peak(s), 1.2f);  // polyBLEP may overshoot a little, never wildly
    }
}

TEST(Synth, NoiseIsRepeatableForASeed) {
    Tone t;
    t.wave = Wave::Noise;
    t.envelope = {0.0f, 0.05f, 1.0f, 0.0f};
    t.seed = 7;
    // Rendering the same tone twice also shows that no noise state carries over from one call to
    // the next.
    const Samples a = Render(t), b = Render(t);
    t.seed = 8;
    EXPECT_EQ(a, b);
    EXPECT_NE(a, Render(t));
}

struct FilterCase {
    std::string name;
    void (*filter)(Samples&);
    float hz;
    float minGain, maxGain;  // output RMS / input RMS
};

TEST(Synth, FiltersPassTheirBandAndCutTheRest) {
    // The bounds leave room around each filter's curve. The swept case starts above the 4000 Hz
    // tone and ends far below it, so only part of the tone gets through and its gain lies in
    // between.
    const FilterCase cases[] = {
        {"low-pass keeps lows", [](Samples& s) { LowPass(s, 1000.0f); }, 100.0f, 0.95f, 1.01f},
        {"low-pass cuts highs", [](Samples& s) { LowPass(s, 1000.0f); }, 8000.0f, 0.0f, 0.2f},
        {"high-pass cuts lows", [](Samples& s) { HighPass(s, 1000.0f); }, 100.0f, 0.0f, 0.15f},
        {"high-pass keeps highs", [](Samples& s) { HighPass(s, 1000.0f); }, 8000.0f, 0.9f, 1.05f},
        {"band-pass keeps its centre", [](Samples& s) { BandPass(s, 1000.0f, 1000.0f, 4.0f); }, 1000.0f, 0.8f, 1.05f},
        {"band-pass cuts far away", [](Samples& s) { BandPass(s, 1000.0f, 1000.0f, 4.0f); }, 6000.0f, 0.0f, 0.1f},
        {"swept low-pass follows the sweep", [](Samples& s) { LowPass(s, 20000.0f, 200.0f); }, 4000.0f, 0.3f, 0.8f},
    };
    for (const FilterCase& c : cases) {
        const Samples dry = SineSeconds(c.hz, 0.5f);
        Samples wet = dry;
        c.filter(wet);
        // Skip the first 50 ms where the filter settles.
        const Samples settledDry(dry.begin() + 2205, dry.end()), settledWet(wet.begin() + 2205, wet.end());
        const float gain = Rms(settledWet) / Rms(settledDry);
        EXPECT_GE(gain, c.minGain) << c.name;
        EXPECT_LE(gain, c.maxGain) << c.name;
    }
}

TEST(Synth, LoopsWrapTailsAroundTheEnd) {
    Tone voice;
    voice.envelope = {0.001f, 0.3f, 0.0f, 0.0f};
    // One beat at 120 BPM is 0.5 s; a note on the last beat rings past the end of a 2-beat loop.
    const Samples loop = RenderLoop({{1.8f, 1.0f, 69, 1.0f}}, voice, 120.0f, 2.0f);
    ASSERT_EQ(loop.size(), static_cast<std::size_t>(kSampleRate));
    EXPECT_GT(Peak(Samples(loop.begin(), loop.begin() + 4410)), 0.1f);  // the wrapped tail
    // The note starts at 0.9 s and rings for 0.301 s, so its tail ends 0.201 s into the loop. From
    // 0.25 s (sample 11025) to 0.9 s (sample 39690) there must be pure silence.
    EXPECT_EQ(Peak(Samples(loop.begin() + 11025, loop.begin() + 39690)), 0.0f);

    Samples echoed = loop;
    // The last argument wraps the echo, which keeps the loop's length; without it the buffer grows
    // to hold the repeats.
    Echo(echoed, 0.25f, 0.5f, 0.5f, true);
    EXPECT_EQ(echoed.size(), loop.size());
    Samples tail = loop;
    Echo(tail, 0.25f, 0.5f, 0.5f, false);
    EXPECT_GT(tail.size(), loop.size());
}

TEST(Synth, ClipsRoundAndClampToSixteenBits) {
    const AudioClip clip = ToClip({0.0f, 0.5f, -0.5f, 1.0f, -1.0f, 2.0f, -2.0f}, "c", 8000);
    EXPECT_EQ(clip.Name(), "c");
    EXPECT_EQ(clip.SampleRate(), 8000);
    // Full scale is 32767, so 0.5 gives 16383.5 and rounds away from zero to 16384. -1 gives
    // -32767; only input beyond full scale reaches -32768.
    EXPECT_EQ(clip.GetSamples(), (std::vector<int16_t>{0, 16384, -16384, 32767, -32767, 32767, -32768}));
}

TEST(Synth, SoftClipSaturatesWithoutExceedingFullScale) {
    Samples s = {0.01f, 0.5f, 1.0f, -1.0f, 3.0f};
    SoftClip(s, 2.0f);
    EXPECT_NEAR(s[0], 0.01f * 2.0f / std::tanh(2.0f), 1e-5f);  // near-linear for small signals
    EXPECT_LT(s[1] / 0.5f, s[0] / 0.01f);                      // compressed for big ones
    EXPECT_FLOAT_EQ(s[2], 1.0f);
    EXPECT_FLOAT_EQ(s[3], -1.0f);
    // The expected values follow tanh(2x) / tanh(2), which is 1 at full scale and levels off near
    // 1.037 for larger input.
    EXPECT_LT(s[4], 1.04f);
}

}  // namespace
}  // namespace engine::synth

#include "game/audio/sound_clips.h"

#include <array>
#include <cstring>
#include <functional>
#include <future>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <thread>

#include "engine/audio/audio_system.h"
#include "engine/audio/synth.h"
#include "engine/audio/wav.h"
#include "engine/prefs/data_dir.h"
#include "engine/scene/engine.h"
#include "engine/services/services.h"

namespace game {

namespace {

using engine::synth::Envelope;
using engine::synth::Samples;
using engine::synth::Tone;
using engine::synth::Wave;
namespace synth = engine::synth;

constexpr int kRate = synth::kSampleRate;
// Effects last at least a few frames, so a channel asked to play "only if silent" every frame
// does not retrigger constantly.
constexpr float kMinEffectSeconds = 0.06f;

std::size_t At(float seconds) { return static_cast<std::size_t>(seconds * kRate); }

Tone MakeTone(Wave wave, float hz, float endHz, float glide, Envelope env, float gain) {
    Tone t;
    t.wave = wave;
    t.frequency = hz;
    t.endFrequency = endHz;
    t.glideSeconds = glide;
    t.envelope = env;
    t.gain = gain;
    return t;
}

Envelope Percussive(float attack, float decay) { return {attack, decay, 0.0f, 0.0f}; }

Samples Noise(float attack, float decay, float gain, uint32_t seed) {
    Tone t = MakeTone(Wave::Noise, 1.0f, 0.0f, 0.0f, Percussive(attack, decay), gain);
    t.seed = seed;
    return synth::Render(t);
}

// Pads to the minimum length, sets the peak and makes sure the last samples fade to zero.
Samples Finish(Samples s, float peakDb) {
    if (s.size() < At(kMinEffectSeconds)) s.resize(At(kMinEffectSeconds), 0.0f);
    synth::Normalize(s, synth::DbToGain(peakDb));
    synth::FadeOut(s, 0.004f);
    return s;
}

Samples MakeButton() {
    // A short sine drop reads as a soft "tock"; the short bright transient gives it a click.
    Samples s = synth::Render(MakeTone(Wave::Sine, 1400.0f, 650.0f, 0.03f, Percussive(0.001f, 0.06f), 1.0f));
    synth::MixInto(
        s, synth::Render(MakeTone(Wave::Triangle, 3000.0f, 1800.0f, 0.0f, Percussive(0.0005f, 0.012f), 0.25f)), 0);
    synth::LowPass(s, 6000.0f);
    return Finish(std::move(s), -6.0f);
}

Samples MakeJump() {
    // Upward glide with a fast wobble that dies away: a spring letting go.
    Tone body = MakeTone(Wave::Triangle, 170.0f, 560.0f, 0.2f, Percussive(0.004f, 0.28f), 1.0f);
    body.vibratoHz = 16.0f;
    body.vibratoSemitones = 1.3f;
    body.vibratoFade = 0.26f;
    Tone shine = body;
    shine.wave = Wave::Sine;
    shine.frequency *= 2.0f;
    shine.endFrequency *= 2.0f;
    shine.gain = 0.3f;
    Samples s = synth::Render(body);
    synth::MixInto(s, synth::Render(shine), 0);
    synth::LowPass(s, 4500.0f);
    return Finish(std::move(s), -3.0f);
}

Samples MakeShot() {
    Samples crack = Noise(0.001f, 0.1f, 0.8f, 11);
    synth::HighPass(crack, 700.0f);
    synth::LowPass(crack, 7000.0f, 1200.0f);
    Samples s = synth::Render(MakeTone(Wave::Sine, 170.0f, 48.0f, 0.08f, Percussive(0.002f, 0.16f), 1.0f));
    synth::MixInto(s, crack, 0);
    synth::SoftClip(s, 1.6f);
    return Finish(std::move(s), -2.0f);
}

Samples MakeHit() {
    Samples s = synth::Render(MakeTone(Wave::Sine, 130.0f, 45.0f, 0.12f, Percussive(0.002f, 0.25f), 1.0f));
    Samples thud = Noise(0.001f, 0.12f, 0.7f, 23);
    synth::LowPass(thud, 1800.0f, 350.0f);
    synth::MixInto(s, thud, 0);
    Tone crunch = MakeTone(Wave::Square, 230.0f, 80.0f, 0.06f, Percussive(0.001f, 0.07f), 0.3f);
    crunch.duty = 0.3f;
    crunch.lowPassHz = 1500.0f;
    synth::MixInto(s, synth::Render(crunch), 0);
    synth::SoftClip(s, 2.0f);  // the saturation is what makes it meaty
    return Finish(std::move(s), -2.0f);
}

// A bell-like note: a fundamental with a quieter octave and a fast-fading third partial.
Samples Bell(float hz, float decay) {
    Samples s = synth::Render(MakeTone(Wave::Sine, hz, 0.0f, 0.0f, Percussive(0.002f, decay), 1.0f));
    synth::MixInto(
        s, synth::Render(MakeTone(Wave::Sine, hz * 2.0f, 0.0f, 0.0f, Percussive(0.002f, decay * 0.6f), 0.3f)), 0);
    synth::MixInto(
        s, synth::Render(MakeTone(Wave::Sine, hz * 3.01f, 0.0f, 0.0f, Percussive(0.001f, decay * 0.25f), 0.12f)), 0);
    return s;
}

Samples MakePoint() {
    Samples s = Bell(synth::MidiToFrequency(84), 0.3f);                     // C6
    synth::MixInto(s, Bell(synth::MidiToFrequency(91), 0.42f), At(0.08f));  // G6
    return Finish(std::move(s), -3.0f);
}

Samples MakeReady() {
    constexpr std::array<int, 4> kArpeggio = {72, 76, 79, 84};  // C5 E5 G5 C6
    constexpr float kStep = 0.075f;
    Samples s;
    for (std::size_t i = 0; i < kArpeggio.size(); ++i) {
        const bool last = i + 1 == kArpeggio.size();
        const float hz = synth::MidiToFrequency(static_cast<float>(kArpeggio[i]));
        Tone pulse = MakeTone(Wave::Square, hz, 0.0f, 0.0f, Percussive(0.003f, last ? 0.35f : 0.22f), 0.7f);
        pulse.duty = 0.25f;
        pulse.lowPassHz = 5000.0f;
        pulse.lowPassEndHz = 1800.0f;
        const std::size_t start = At(kStep * static_cast<float>(i));
        synth::MixInto(s, synth::Render(pulse), start);
        synth::MixInto(s, synth::Render(MakeTone(Wave::Sine, hz * 0.5f, 0.0f, 0.0f, pulse.envelope, 0.4f)), start);
    }
    return Finish(std::move(s), -3.0f);
}

Samples MakeCannon() {
    Samples s = synth::Render(MakeTone(Wave::Sine, 110.0f, 32.0f, 0.25f, Percussive(0.003f, 0.7f), 1.0f));
    Samples crack = Noise(0.0005f, 0.03f, 0.5f, 37);
    synth::HighPass(crack, 2000.0f);
    synth::MixInto(s, crack, 0);
    // The rumble darkens as it fades, like a boom rolling away.
    Samples rumble = Noise(0.004f, 0.74f, 0.9f, 41);
    synth::LowPass(rumble, 2500.0f, 140.0f);
    synth::LowPass(rumble, 3000.0f);
    synth::MixInto(s, rumble, 0);
    synth::SoftClip(s, 2.2f);
    return Finish(std::move(s), -1.5f);
}

Samples MakePoleax() {
    // Swelling band of noise whose pitch rises as the blade sweeps past.
    const Envelope swell = {0.15f, 0.25f, 0.0f, 0.0f};
    Samples s = Noise(swell.attack, swell.decay, 1.0f, 53);
    synth::BandPass(s, 380.0f, 2000.0f, 2.5f);
    Samples body = Noise(swell.attack, swell.decay, 1.0f, 59);
    synth::BandPass(body, 190.0f, 900.0f, 1.5f);
    synth::MixInto(s, body, 0, 0.6f);
    synth::LowPass(s, 3500.0f);  // air, not hiss
    return Finish(std::move(s), -4.0f);
}

Samples MakePegTick() {
    // A resonant knock (filtered click) plus two damped partials reads as wood, not metal.
    Samples s = Noise(0.0003f, 0.008f, 1.0f, 61);
    synth::BandPass(s, 2300.0f, 2300.0f, 6.0f);
    synth::Gain(s, 3.0f);
    synth::MixInto(s, synth::Render(MakeTone(Wave::Sine, 1700.0f, 0.0f, 0.0f, Percussive(0.0005f, 0.02f), 0.5f)), 0);
    synth::MixInto(s, synth::Render(MakeTone(Wave::Sine, 850.0f, 0.0f, 0.0f, Percussive(0.0005f, 0.035f), 0.35f)), 0);
    return Finish(std::move(s), -5.0f);
}

// --- Background music: 12 bars of C major at 120 BPM (24 s), looping. ---

constexpr float kBpm = 120.0f;
constexpr int kBars = 12;
constexpr float kBeatsPerBar = 4.0f;
constexpr float kLoopBeats = kBars * kBeatsPerBar;

struct Chord {
    int root;                  // bass note
    std::array<int, 3> tones;  // voicing around middle C
};

constexpr Chord kC = {36, {60, 64, 67}};
constexpr Chord kG = {43, {59, 62, 67}};
constexpr Chord kAm = {45, {60, 64, 69}};
constexpr Chord kF = {41, {60, 65, 69}};
// Ends on G so the loop point falls back onto C like a turnaround.
constexpr std::array<Chord, kBars> kProgression = {kC, kG, kAm, kF, kC, kG, kF, kC, kF, kG, kAm, kG};

struct LeadNote {
    int bar;
    float beat;
    float beats;
    std::string_view name;
};

// clang-format off: one bar per line reads like a score
constexpr LeadNote kMelody[] = {
    {0, 0, 1, "E5"},        {0, 1, 0.5f, "G5"},    {0, 1.5f, 0.5f, "E5"},  {0, 2, 1, "C5"},       {0, 3, 1, "D5"},
    {1, 0, 1, "D5"},        {1, 1, 0.5f, "B4"},    {1, 1.5f, 0.5f, "D5"},  {1, 2, 1.5f, "G5"},    {2, 0, 0.5f, "C5"},
    {2, 0.5f, 0.5f, "E5"},  {2, 1, 1, "A5"},       {2, 2, 1, "G5"},        {2, 3, 1, "E5"},       {3, 0, 1, "F5"},
    {3, 1, 0.5f, "E5"},     {3, 1.5f, 0.5f, "D5"}, {3, 2, 2, "C5"},        {4, 0, 1, "E5"},       {4, 1, 0.5f, "G5"},
    {4, 1.5f, 0.5f, "E5"},  {4, 2, 1, "C6"},       {4, 3, 0.5f, "B5"},     {4, 3.5f, 0.5f, "A5"}, {5, 0, 1.5f, "G5"},
    {5, 1.5f, 0.5f, "D5"},  {5, 2, 1, "B4"},       {5, 3, 1, "D5"},        {6, 0, 1, "A5"},       {6, 1, 0.5f, "G5"},
    {6, 1.5f, 0.5f, "F5"},  {6, 2, 1, "E5"},       {6, 3, 1, "D5"},        {7, 0, 2, "C5"},       {7, 2, 1, "G4"},
    {7, 3, 1, "C5"},        {8, 0, 0.5f, "A4"},    {8, 0.5f, 0.5f, "C5"},  {8, 1, 1, "F5"},       {8, 2, 1, "A5"},
    {8, 3, 1, "G5"},        {9, 0, 0.5f, "G5"},    {9, 0.5f, 0.5f, "F5"},  {9, 1, 1, "D5"},       {9, 2, 1, "B4"},
    {9, 3, 1, "D5"},        {10, 0, 1, "E5"},      {10, 1, 1, "A5"},       {10, 2, 1, "C6"},      {10, 3, 0.5f, "B5"},
    {10, 3.5f, 0.5f, "A5"}, {11, 0, 1.5f, "G5"},   {11, 1.5f, 0.5f, "F5"}, {11, 2, 1, "D5"},      {11, 3, 0.5f, "B4"},
    {11, 3.5f, 0.5f, "D5"},
};
// clang-format on

float BarStart(int bar) { return static_cast<float>(bar) * kBeatsPerBar; }

Samples Bass() {
    std::vector<synth::Note> notes;
    for (int bar = 0; bar < kBars; ++bar) {
        // Octave-bouncing eighths: the root on the beat, its octave on the "and".
        for (int eighth = 0; eighth < 8; ++eighth) {
            const int midi = kProgression[bar].root + (eighth % 2 ? 12 : 0);
            notes.push_back({BarStart(bar) + eighth * 0.5f, 0.38f, midi, eighth == 0 ? 1.0f : 0.8f});
        }
    }
    Tone voice = MakeTone(Wave::Square, 65.0f, 0.0f, 0.0f, {0.004f, 0.12f, 0.6f, 0.05f}, 1.0f);
    voice.lowPassHz = 900.0f;
    voice.lowPassEndHz = 350.0f;
    return synth::RenderLoop(notes, voice, kBpm, kLoopBeats);
}

Samples ChordStabs() {
    std::vector<synth::Note> notes;
    for (int bar = 0; bar < kBars; ++bar)
        for (float offbeat : {0.5f, 1.5f, 2.5f, 3.5f})
            for (int tone : kProgression[bar].tones) notes.push_back({BarStart(bar) + offbeat, 0.5f, tone, 1.0f});
    Tone voice = MakeTone(Wave::Saw, 262.0f, 0.0f, 0.0f, Percussive(0.003f, 0.16f), 1.0f);
    voice.lowPassHz = 2600.0f;
    voice.lowPassEndHz = 700.0f;
    return synth::RenderLoop(notes, voice, kBpm, kLoopBeats);
}

Samples Pad() {
    std::vector<synth::Note> notes;
    for (int bar = 0; bar < kBars; ++bar)
        for (int tone : kProgression[bar].tones) notes.push_back({BarStart(bar), 3.6f, tone, 1.0f});
    Tone voice = MakeTone(Wave::Triangle, 262.0f, 0.0f, 0.0f, {0.25f, 0.5f, 0.7f, 0.35f}, 1.0f);
    voice.lowPassHz = 1800.0f;
    return synth::RenderLoop(notes, voice, kBpm, kLoopBeats);
}

Samples Lead() {
    std::vector<synth::Note> notes;
    for (const LeadNote& n : kMelody)
        notes.push_back({BarStart(n.bar) + n.beat, n.beats * 0.85f, synth::NoteToMidi(n.name), 1.0f});
    Tone voice = MakeTone(Wave::Square, 523.0f, 0.0f, 0.0f, {0.01f, 0.15f, 0.55f, 0.08f}, 1.0f);
    voice.duty = 0.25f;
    voice.vibratoHz = 5.5f;
    voice.vibratoSemitones = 0.12f;
    voice.lowPassHz = 4200.0f;
    voice.lowPassEndHz = 2400.0f;
    Samples lead = synth::RenderLoop(notes, voice, kBpm, kLoopBeats);
    synth::Echo(lead, 0.375f, 0.35f, 0.3f, true);  // dotted-eighth echo, wrapped around the loop
    return lead;
}

Samples Drums() {
    Samples loop = synth::Silence(kLoopBeats * 60.0f / kBpm);
    Samples kick = synth::Render(MakeTone(Wave::Sine, 150.0f, 45.0f, 0.08f, Percussive(0.002f, 0.25f), 1.0f));
    Samples snare = Noise(0.001f, 0.15f, 0.8f, 71);
    synth::BandPass(snare, 1900.0f, 1900.0f, 0.8f);
    synth::MixInto(snare, synth::Render(MakeTone(Wave::Sine, 190.0f, 160.0f, 0.0f, Percussive(0.001f, 0.08f), 0.35f)),
                   0);
    Samples hat = Noise(0.0005f, 0.04f, 1.0f, 73);
    synth::HighPass(hat, 7000.0f);

    std::vector<float> kicks, snares, offHats, onHats;
    for (int bar = 0; bar < kBars; ++bar) {
        const float b = BarStart(bar);
        kicks.insert(kicks.end(), {b, b + 2.0f});
        if (bar % 2 == 1) kicks.push_back(b + 2.5f);
        snares.insert(snares.end(), {b + 1.0f, b + 3.0f});
        for (int beat = 0; beat < 4; ++beat) {
            onHats.push_back(b + static_cast<float>(beat));
            offHats.push_back(b + static_cast<float>(beat) + 0.5f);
        }
    }
    synth::PlaceInLoop(loop, kick, kicks, kBpm, 0.9f);
    synth::PlaceInLoop(loop, snare, snares, kBpm, 0.45f);
    synth::PlaceInLoop(loop, hat, offHats, kBpm, 0.22f);
    synth::PlaceInLoop(loop, hat, onHats, kBpm, 0.12f);
    return loop;
}

// Every part and clip is a pure function of constants, so they render side by side on worker
// threads (all are ready when the longest one is, not after the sum) and mix in a fixed order,
// giving the same samples as one after another.
template <class Render>
auto Started(Render render) {
    return std::async(std::launch::async, render);
}

Samples MakeMusic() {
    auto bass = Started(Bass), chords = Started(ChordStabs), pad = Started(Pad), lead = Started(Lead);
    Samples mix = Drums();
    synth::MixInto(mix, bass.get(), 0, 0.42f, true);
    synth::MixInto(mix, chords.get(), 0, 0.09f, true);
    synth::MixInto(mix, pad.get(), 0, 0.05f, true);
    synth::MixInto(mix, lead.get(), 0, 0.24f, true);
    // Level the mix first so the saturation always works on the same range.
    synth::Normalize(mix, 1.0f);
    synth::SoftClip(mix, 1.3f);
    // Sits about 6 dB under the effects.
    synth::Normalize(mix, synth::DbToGain(-6.0f));
    return mix;
}

// Lengths are authored (a little past where each sound has faded out) so that a run that makes no
// sound knows them without synthesising; a test checks that every sound fits its length.
constexpr SoundRecipe kRecipes[] = {
    {&SoundClips::button, "button", 0.07f, MakeButton},
    {&SoundClips::jump, "jump", 0.3f, MakeJump},
    {&SoundClips::shot, "shot", 0.17f, MakeShot},
    {&SoundClips::hit, "hit", 0.26f, MakeHit},
    {&SoundClips::point, "point", 0.51f, MakePoint},
    {&SoundClips::ready, "ready", 0.58f, MakeReady},
    {&SoundClips::cannon, "cannon", 0.76f, MakeCannon},
    {&SoundClips::poleax, "poleax", 0.41f, MakePoleax},
    {&SoundClips::pegTick, "peg_tick", 0.07f, MakePegTick},
    {&SoundClips::bgm, "bgm", kLoopBeats * 60.0f / kBpm, MakeMusic},
};

SoundClips FromRecipes(const std::function<engine::AudioClipPtr(const SoundRecipe&)>& make) {
    SoundClips clips;
    for (const SoundRecipe& recipe : kRecipes) clips.*recipe.slot = make(recipe);
    return clips;
}

std::string CacheKey(const SoundRecipe& recipe) {
    return std::string(recipe.name) + "/" + std::to_string(kRate) + "/" + std::to_string(recipe.Frames()) + "/" +
           HH_SOUND_RECIPE;
}

// The recipe's samples from the cache, or made and stored there.
engine::AudioClip::Samples CachedOrMade(const SoundRecipe& recipe, const engine::FileCache& cache) {
    const std::string key = CacheKey(recipe);
    engine::AudioClip::Samples samples(recipe.Frames());
    const std::size_t bytes = samples.size() * sizeof(int16_t);
    if (std::optional<std::string> cached = cache.Load(recipe.name, key); cached && cached->size() == bytes) {
        std::memcpy(samples.data(), cached->data(), bytes);
        return samples;
    }
    samples = recipe.Make();
    cache.Store(recipe.name, key, {reinterpret_cast<const char*>(samples.data()), bytes});
    return samples;
}

}  // namespace

std::size_t SoundRecipe::Frames() const { return At(seconds); }

engine::AudioClip::Samples SoundRecipe::Make() const {
    Samples samples = render();
    samples.resize(Frames(), 0.0f);
    return synth::ToPcm(samples);
}

std::span<const SoundRecipe> SoundRecipes() { return kRecipes; }

std::vector<engine::AudioClipPtr> SoundClips::All() const {
    return {button, jump, shot, hit, point, ready, cannon, poleax, pegTick, bgm};
}

SoundClips MakeSoundClips() {
    std::vector<std::future<engine::AudioClip::Samples>> made;
    for (const SoundRecipe& recipe : kRecipes) made.push_back(Started([&recipe] { return recipe.Make(); }));
    std::size_t next = 0;  // FromRecipes goes through the recipes in the same order
    return FromRecipes([&](const SoundRecipe& recipe) {
        return std::make_shared<engine::AudioClip>(recipe.name, kRate, made[next++].get());
    });
}

SoundClips LengthOnlySoundClips() {
    return FromRecipes([](const SoundRecipe& recipe) {
        return std::make_shared<engine::AudioClip>(recipe.name, kRate, recipe.Frames());
    });
}

SoundClips CachedSoundClips(engine::FileCache cache) {
    return FromRecipes([&cache](const SoundRecipe& recipe) {
        std::promise<engine::AudioClip::Samples> samples;
        auto clip =
            std::make_shared<engine::AudioClip>(recipe.name, kRate, recipe.Frames(), samples.get_future().share());
        // Detached: a process that quits before its sounds are made does not wait for them.
        std::thread([&recipe, cache, samples = std::move(samples)]() mutable {
            samples.set_value(CachedOrMade(recipe, cache));
        }).detach();
        return clip;
    });
}

const SoundClips& GameSoundClips(engine::Engine& engine) {
    if (engine.GetSubsystem<engine::AudioSystem>().Device().IsSilent()) {
        static const SoundClips lengthOnly = LengthOnlySoundClips();
        return lengthOnly;
    }
    static const SoundClips heard =
        CachedSoundClips(engine::FileCache(engine::CacheDirOf(engine.services().prefs->DataDir()) / "sounds"));
    return heard;
}

bool WriteSoundClips(const SoundClips& clips, const std::filesystem::path& folder) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    bool ok = true;
    for (const engine::AudioClipPtr& clip : clips.All())
        if (clip) ok = engine::WriteWav(folder / (clip->Name() + ".wav"), *clip) && ok;
    return ok;
}

}  // namespace game

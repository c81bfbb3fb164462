/*
 * Checks the clips that MakeSoundClips builds: length, peak level, quiet ends, a smooth music
 * loop, equal results on each run and the size of the written files. The set is made once for the
 * suite and shared through a static pointer, so tests must only read it.
 */
#include "game/audio/sound_clips.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/audio/synth.h"
#include "support/temp_dir.h"

namespace game {
namespace {

// Gives the largest sample size relative to 32767, so full scale is 0 dB and a peak of 16384 is
// about -6 dB. Widening to int first lets -32768 become 32768, which 16 bits cannot hold.
float PeakDb(const engine::AudioClip& clip) {
    int peak = 0;
    for (int16_t s : clip.samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
    return engine::synth::GainToDb(static_cast<float>(peak) / 32767.0f);
}

class SoundClipsTest : public testing::Test {
protected:
    static void SetUpTestSuite() { clips_ = new SoundClips(MakeSoundClips()); }
    static void TearDownTestSuite() {
        delete clips_;
        clips_ = nullptr;
    }
    static SoundClips* clips_;
};
SoundClips* SoundClipsTest::clips_ = nullptr;

struct Budget {
    // A pointer to member lets one table row name a clip of any SoundClips object; it is resolved
    // with ->* in the loop.
    engine::AudioClipPtr SoundClips::*clip;
    const char* name;
    float minSeconds, maxSeconds;
};

TEST_F(SoundClipsTest, EveryClipIsWithinItsLengthAndLevelBudget) {
    const Budget budgets[] = {
        {&SoundClips::button, "button", 0.05f, 0.8f},    {&SoundClips::jump, "jump", 0.05f, 0.8f},
        {&SoundClips::shot, "shot", 0.05f, 0.8f},        {&SoundClips::hit, "hit", 0.05f, 0.8f},
        {&SoundClips::point, "point", 0.05f, 0.8f},      {&SoundClips::ready, "ready", 0.05f, 0.8f},
        {&SoundClips::cannon, "cannon", 0.05f, 0.8f},    {&SoundClips::poleax, "poleax", 0.05f, 0.8f},
        {&SoundClips::pegTick, "peg_tick", 0.05f, 0.8f}, {&SoundClips::bgm, "bgm", 16.0f, 32.0f},
    };
    for (const Budget& b : budgets) {
        const engine::AudioClipPtr& clip = clips_->*b.clip;
        ASSERT_TRUE(clip) << b.name;
        EXPECT_EQ(clip->name, b.name);
        EXPECT_EQ(clip->sampleRate, 44100) << b.name;
        EXPECT_GE(clip->DurationSeconds(), b.minSeconds) << b.name;
        EXPECT_LE(clip->DurationSeconds(), b.maxSeconds) << b.name;
        // In sample values the peak must lie between about 8231 (-12 dB) and 30934 (-0.5 dB).
        EXPECT_GE(PeakDb(*clip), -12.0f) << b.name;
        EXPECT_LE(PeakDb(*clip), -0.5f) << b.name;
        // Starting or stopping away from zero is an audible click.
        EXPECT_LT(std::abs(clip->samples.front()), 300) << b.name;
        // The music loops, so its end need not be near zero; the next test compares it with the
        // start instead.
        if (b.clip != &SoundClips::bgm) {
            EXPECT_LT(std::abs(clip->samples.back()), 100) << b.name;
        }
    }
}

TEST_F(SoundClipsTest, MusicSitsUnderTheEffectsAndLoopsWithoutAClick) {
    const engine::AudioClip& bgm = *clips_->bgm;
    EXPECT_NEAR(PeakDb(bgm), -6.0f, 1.0f);
    const int join = std::abs(static_cast<int>(bgm.samples.back()) - bgm.samples.front());
    EXPECT_LT(join, 600) << "last " << bgm.samples.back() << " first " << bgm.samples.front();
    // Never silent for a whole beat anywhere in the loop.
    const std::size_t beat = 22050;
    // A beat of 22050 samples is half a second at 44100 Hz. A remainder shorter than a beat at the
    // end is not looked at.
    for (std::size_t at = 0; at + beat <= bgm.samples.size(); at += beat) {
        const auto [lo, hi] = std::minmax_element(bgm.samples.begin() + at, bgm.samples.begin() + at + beat);
        // The spread between lowest and highest sample is measured, so a constant offset would
        // still count as silence.
        EXPECT_GT(*hi - *lo, 2000) << "beat starting at sample " << at;
    }
}

TEST_F(SoundClipsTest, AreTheSameEveryRun) {
    const SoundClips again = MakeSoundClips();
    const auto a = clips_->All(), b = again.All();
    ASSERT_EQ(a.size(), b.size());
    // Samples are compared exactly, so a synth step drawing on unseeded randomness would fail
    // here.
    for (std::size_t i = 0; i < a.size(); ++i) EXPECT_EQ(a[i]->samples, b[i]->samples) << a[i]->name;
}

TEST_F(SoundClipsTest, CanBeWrittenOutToListenTo) {
    const testing_support::TempDir dir("hh-sound-clips");
    // Nothing here creates this subfolder, so WriteSoundClips has to.
    const std::filesystem::path folder = dir.Path() / "clips";
    ASSERT_TRUE(WriteSoundClips(*clips_, folder));
    for (const auto& clip : clips_->All()) {
        const auto file = folder / (clip->name + ".wav");
        ASSERT_TRUE(std::filesystem::exists(file)) << file;
        // A 44-byte WAV header plus two bytes a sample: 44100 samples make 88244 bytes.
        EXPECT_EQ(std::filesystem::file_size(file), 44 + clip->samples.size() * 2) << file;
    }
}

}  // namespace
}  // namespace game

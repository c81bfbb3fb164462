/*
 * Holds the game's synthesised sounds to limits on length, peak level and edges, and checks that
 * they come out the same when made again, written to WAV files or read back from a cache. One set
 * of clips is made before the first test and shared by the whole suite. The tests only read that
 * set, so they can run in any order. Sets obtained in other ways are compared with it index by
 * index, which relies on All() listing the clips in the same order each time.
 */
#include "game/audio/sound_clips.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "engine/audio/synth.h"
#include "support/temp_dir.h"

namespace game {
namespace {

// Peak level relative to full scale: a largest sample of 16384 is a gain of about 0.5, or about -6
// dB. Magnitudes are taken as int because that of -32768 does not fit in int16_t.
float PeakDb(const engine::AudioClip& clip) {
    int peak = 0;
    for (int16_t s : clip.GetSamples()) peak = std::max(peak, std::abs(static_cast<int>(s)));
    return engine::synth::GainToDb(static_cast<float>(peak) / 32767.0f);
}

class SoundClipsTest : public testing::Test {
protected:
    static void SetUpTestSuite() { clips_ = new SoundClips(MakeSoundClips()); }
    static void TearDownTestSuite() {
        delete clips_;
        // Cleared so that a repeated run of the suite starts without a pointer to freed clips.
        clips_ = nullptr;
    }
    static SoundClips* clips_;
};
SoundClips* SoundClipsTest::clips_ = nullptr;

// The clip is named by a pointer to member, so a row can be written without a SoundClips object
// and its slot compared with another, as the check for bgm does.
struct Budget {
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
        EXPECT_EQ(clip->Name(), b.name);
        EXPECT_EQ(clip->SampleRate(), 44100) << b.name;
        EXPECT_GE(clip->DurationSeconds(), b.minSeconds) << b.name;
        EXPECT_LE(clip->DurationSeconds(), b.maxSeconds) << b.name;
        // In samples the two limits are peaks of about 8230 and 30930, so a clip must be clearly
        // audible yet stay short of full scale.
        EXPECT_GE(PeakDb(*clip), -12.0f) << b.name;
        EXPECT_LE(PeakDb(*clip), -0.5f) << b.name;
        // Starting or stopping away from zero is an audible click.
        EXPECT_LT(std::abs(clip->GetSamples().front()), 300) << b.name;
        // The music loops, so its last sample runs into its first rather than into silence; the
        // next test checks that join instead.
        if (b.clip != &SoundClips::bgm) {
            EXPECT_LT(std::abs(clip->GetSamples().back()), 100) << b.name;
        }
    }
}

TEST_F(SoundClipsTest, MusicSitsUnderTheEffectsAndLoopsWithoutAClick) {
    const engine::AudioClip::Samples& bgm = clips_->bgm->GetSamples();
    EXPECT_NEAR(PeakDb(*clips_->bgm), -6.0f, 1.0f);
    // On looping, the last sample is followed directly by the first, so the jump between them is
    // what would be heard as a click.
    const int join = std::abs(static_cast<int>(bgm.back()) - bgm.front());
    EXPECT_LT(join, 600) << "last " << bgm.back() << " first " << bgm.front();
    // Never silent for a whole beat anywhere in the loop.
    const std::size_t beat = 22050;
    // At 44100 samples a second a beat is half a second. A tail shorter than a beat is left
    // unchecked, which keeps the range below inside the clip.
    for (std::size_t at = 0; at + beat <= bgm.size(); at += beat) {
        // The swing between lowest and highest sample is measured, not the level, so a constant
        // offset counts as silence.
        const auto [lo, hi] = std::minmax_element(bgm.begin() + at, bgm.begin() + at + beat);
        EXPECT_GT(*hi - *lo, 2000) << "beat starting at sample " << at;
    }
}

TEST_F(SoundClipsTest, AreTheSameEveryRun) {
    const SoundClips again = MakeSoundClips();
    const auto a = clips_->All(), b = again.All();
    ASSERT_EQ(a.size(), b.size());
    // Samples are compared exactly, so synthesis must not depend on anything that varies between
    // calls, such as an unseeded random source.
    for (std::size_t i = 0; i < a.size(); ++i) EXPECT_EQ(a[i]->GetSamples(), b[i]->GetSamples()) << a[i]->Name();
}

TEST_F(SoundClipsTest, CanBeWrittenOutToListenTo) {
    const testing_support::TempDir dir("hh-sound-clips");
    const std::filesystem::path folder = dir.Path() / "clips";
    ASSERT_TRUE(WriteSoundClips(*clips_, folder));
    for (const auto& clip : clips_->All()) {
        const auto file = folder / (clip->Name() + ".wav");
        ASSERT_TRUE(std::filesystem::exists(file)) << file;
        // A 44-byte header, then two bytes a frame: one second, 44100 frames, makes a file of
        // 88244 bytes.
        EXPECT_EQ(std::filesystem::file_size(file), 44 + clip->Frames() * 2) << file;
    }
}

// The lengths are authored so a silent run need not synthesise; a sound that outgrew its length
// would be cut off.
TEST_F(SoundClipsTest, EverySoundFitsItsAuthoredLength) {
    for (const SoundRecipe& recipe : SoundRecipes()) {
        // A sound may render shorter than its authored length, but the finished clip must still
        // have exactly that length.
        EXPECT_LE(recipe.render().size(), recipe.Frames()) << recipe.name;
        EXPECT_EQ((clips_->*recipe.slot)->Frames(), recipe.Frames()) << recipe.name;
    }
}

TEST_F(SoundClipsTest, LengthOnlyClipsLastAsLongAsTheSoundsAndHoldNoSamples) {
    const SoundClips lengths = LengthOnlySoundClips();
    const auto made = clips_->All(), bare = lengths.All();
    ASSERT_EQ(made.size(), bare.size());
    for (std::size_t i = 0; i < made.size(); ++i) {
        EXPECT_EQ(bare[i]->Name(), made[i]->Name());
        EXPECT_EQ(bare[i]->Frames(), made[i]->Frames()) << made[i]->Name();
        EXPECT_FALSE(bare[i]->HasSamples()) << made[i]->Name();
    }
}

// Binary mode keeps bytes from being translated on the way in. A file that can't be opened gives
// an empty string.
std::string FileBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The second start reads the sounds back from the cache; an entry damaged in between (cut short,
// a byte changed) is made again and stored as it was, and every start hears the same samples.
TEST_F(SoundClipsTest, CachedClipsAreTheSynthesisedOnesAndADamagedEntryIsMadeAgain) {
    const testing_support::TempDir dir("hh-sound-cache");
    const engine::FileCache cache(dir.Path());
    const auto expectSameAsMade = [&](const SoundClips& cached, const char* start) {
        const auto a = clips_->All(), b = cached.All();
        for (std::size_t i = 0; i < a.size(); ++i) {
            EXPECT_EQ(b[i]->Frames(), a[i]->Frames()) << start << " " << a[i]->Name();
            // Waits for the worker, which has stored the entry by then.
            EXPECT_EQ(b[i]->GetSamples(), a[i]->GetSamples()) << start << " " << a[i]->Name();
        }
    };
    // The folder starts empty, so this start has to make every sound. Reading all the samples also
    // means the entries are on disk before the code below looks for them.
    expectSameAsMade(CachedSoundClips(cache), "first");

    // Finds an entry by the start of its file name. The dash keeps a name from matching a longer
    // one that begins the same way, and rfind from position 0 tests only the start. An empty path
    // means there was no entry.
    const auto entryOf = [&](const char* name) {
        for (const auto& item : std::filesystem::directory_iterator(dir.Path()))
            if (item.path().filename().string().rfind(std::string(name) + "-", 0) == 0) return item.path();
        return std::filesystem::path{};
    };
    const std::filesystem::path music = entryOf("bgm"), button = entryOf("button");
    ASSERT_FALSE(music.empty());
    ASSERT_FALSE(button.empty());
    const std::string musicBytes = FileBytes(music), buttonBytes = FileBytes(button);
    std::filesystem::resize_file(music, musicBytes.size() / 2);
    {
        // Opening for both reading and writing keeps the existing contents. One byte is
        // overwritten ten from the end, so the file keeps its size and the length alone can't
        // reveal the damage.
        std::fstream f(button, std::ios::binary | std::ios::in | std::ios::out);
        f.seekp(-10, std::ios::end);
        f.put('\x5A');
    }
    expectSameAsMade(CachedSoundClips(cache), "second");
    // Equal samples alone would also pass if the damaged entries were left on disk; comparing the
    // bytes proves they were replaced.
    EXPECT_EQ(FileBytes(music), musicBytes);
    EXPECT_EQ(FileBytes(button), buttonBytes);
}

}  // namespace
}  // namespace game

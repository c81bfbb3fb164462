#include "engine/audio/wav.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "engine/core/log.h"

namespace engine {
namespace {

// Reads a little-endian field of the header.
uint32_t Field(const std::vector<uint8_t>& b, size_t at, size_t width) {
    uint32_t v = 0;
    for (size_t i = 0; i < width; ++i) v |= static_cast<uint32_t>(b[at + i]) << (8 * i);
    return v;
}

// The SDL_mixer device loads every clip through this encoding, so its header must be the
// canonical 44-byte PCM one and the samples must follow it unchanged.
TEST(Wav, EncodesCanonicalMonoPcm) {
    const AudioClip::Samples samples = {0, 1, -1, 32767, -32768, 1234};
    const AudioClip clip("pcm", 22050, samples);
    const std::vector<uint8_t> bytes = EncodeWav(clip);
    ASSERT_EQ(bytes.size(), 44 + samples.size() * 2);
    EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 4), "RIFF");
    EXPECT_EQ(std::string(bytes.begin() + 8, bytes.begin() + 16), "WAVEfmt ");
    EXPECT_EQ(Field(bytes, 20, 2), 1u);      // PCM
    EXPECT_EQ(Field(bytes, 22, 2), 1u);      // mono
    EXPECT_EQ(Field(bytes, 24, 4), 22050u);  // sample rate
    EXPECT_EQ(Field(bytes, 34, 2), 16u);     // bits per sample
    EXPECT_EQ(Field(bytes, 40, 4), samples.size() * 2);
    std::vector<int16_t> read(samples.size());
    std::memcpy(read.data(), bytes.data() + 44, read.size() * 2);  // little-endian host
    EXPECT_EQ(read, samples);
}

TEST(Wav, UnwritablePathFailsWithAWarning) {
    log::Capture capture;
    EXPECT_FALSE(WriteWav("/nonexistent-folder/x.wav", AudioClip{}));
    EXPECT_TRUE(capture.Contains("cannot write"));
}

}  // namespace
}  // namespace engine

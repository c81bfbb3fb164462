#include "engine/audio/wav.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>

#include "engine/core/log.h"

namespace engine {
namespace {

TEST(Wav, SdlReadsBackWhatWeEncode) {
    AudioClip clip;
    clip.sampleRate = 22050;
    clip.samples = {0, 1, -1, 32767, -32768, 1234};
    const std::vector<uint8_t> bytes = EncodeWav(clip);
    SDL_AudioSpec spec{};
    Uint8* data = nullptr;
    Uint32 length = 0;
    ASSERT_NE(SDL_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1,
                             &spec, &data, &length),
              nullptr)
        << SDL_GetError();
    EXPECT_EQ(spec.freq, 22050);
    EXPECT_EQ(spec.channels, 1);
    EXPECT_EQ(spec.format, AUDIO_S16LSB);
    ASSERT_EQ(length, clip.samples.size() * 2);
    std::vector<int16_t> read(clip.samples.size());
    std::memcpy(read.data(), data, length);  // little-endian host
    EXPECT_EQ(read, clip.samples);
    SDL_FreeWAV(data);
}

TEST(Wav, UnwritablePathFailsWithAWarning) {
    log::Capture capture;
    EXPECT_FALSE(WriteWav("/nonexistent-folder/x.wav", AudioClip{}));
    EXPECT_TRUE(capture.Contains("cannot write"));
}

}  // namespace
}  // namespace engine

// Runs the real SDL_mixer backend on SDL's "dummy" driver, which mixes in real time into
// nothing, so these tests wait a little for sounds to end (bounded, never a timing check).
#include "engine/audio/sdl_mixer_audio_device.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "engine/core/log.h"

namespace engine {
namespace {

class ScopedAudioDriver {
public:
    explicit ScopedAudioDriver(const char* driver) {
        if (const char* old = std::getenv("SDL_AUDIODRIVER")) previous_ = old;
        setenv("SDL_AUDIODRIVER", driver, 1);
    }
    ~ScopedAudioDriver() {
        if (previous_) setenv("SDL_AUDIODRIVER", previous_->c_str(), 1);
        else unsetenv("SDL_AUDIODRIVER");
    }

private:
    std::optional<std::string> previous_;
};

AudioClipPtr Beep(float seconds) {
    AudioClip::Samples samples;
    const auto n = static_cast<std::size_t>(seconds * 22050.0f);
    for (std::size_t i = 0; i < n; ++i) samples.push_back(static_cast<int16_t>(8000.0 * std::sin(i * 0.1)));
    // Not the output rate: loading must convert it.
    return std::make_shared<AudioClip>("beep", 22050, std::move(samples));
}

// Steps the device like frames do until the channel goes quiet; false if it never does.
bool WaitUntilQuiet(AudioDevice& device, const AudioChannel& channel, int maxMs = 2000) {
    for (int waited = 0; waited < maxMs; waited += 10) {
        if (!channel.IsPlaying()) return true;
        SDL_Delay(10);
        device.Update(0.01f);
    }
    return !channel.IsPlaying();
}

void RunFrames(AudioDevice& device, int ms) {
    for (int waited = 0; waited < ms; waited += 10) {
        SDL_Delay(10);
        device.Update(0.01f);
    }
}

TEST(SdlMixerAudioDevice, OpensOnTheDummyDriverAndPlays) {
    ScopedAudioDriver driver("dummy");
    std::string reason;
    std::unique_ptr<AudioDevice> device = SdlMixerAudioDevice::Open(&reason);
    ASSERT_TRUE(device) << reason;
    auto channel = device->CreateChannel();
    channel->SetClip(Beep(0.3f));  // long enough that even a busy machine checks it mid-play

    channel->Play();
    EXPECT_TRUE(channel->IsPlaying());
    EXPECT_TRUE(WaitUntilQuiet(*device, *channel));

    channel->PlayOneShot();
    channel->PlayOneShot();
    EXPECT_TRUE(channel->IsPlaying());
    EXPECT_EQ(channel->Stats().oneShots, 2);
    channel->Stop();
    EXPECT_FALSE(channel->IsPlaying());

    channel->PlayOneShot();
    channel->SetEnabled(false);
    EXPECT_FALSE(channel->IsPlaying());
    channel->Play();
    EXPECT_FALSE(channel->IsPlaying());
    EXPECT_EQ(channel->Stats().plays, 1);
}

TEST(SdlMixerAudioDevice, LoopsDelaysAndPauses) {
    ScopedAudioDriver driver("dummy");
    std::string reason;
    std::unique_ptr<AudioDevice> device = SdlMixerAudioDevice::Open(&reason);
    ASSERT_TRUE(device) << reason;
    auto channel = device->CreateChannel();
    channel->SetClip(Beep(0.05f));

    channel->SetLoop(true);
    channel->Play();
    RunFrames(*device, 200);
    EXPECT_TRUE(channel->IsPlaying());
    channel->SetLoop(false);  // the current pass ends it
    EXPECT_TRUE(WaitUntilQuiet(*device, *channel));

    channel->PlayDelayed(0.1f);
    EXPECT_EQ(channel->Stats().plays, 1);
    RunFrames(*device, 150);
    EXPECT_EQ(channel->Stats().plays, 2);
    EXPECT_TRUE(WaitUntilQuiet(*device, *channel));

    device->SetPaused(true);
    channel->Play();
    RunFrames(*device, 200);
    EXPECT_TRUE(channel->IsPlaying());  // held by the pause, not finished
    device->SetPaused(false);
    EXPECT_TRUE(WaitUntilQuiet(*device, *channel));
}

TEST(SdlMixerAudioDevice, OnlyOneDeviceOwnsTheMixerAndChannelsKeepItOpen) {
    ScopedAudioDriver driver("dummy");
    std::string reason;
    std::unique_ptr<AudioDevice> device = SdlMixerAudioDevice::Open(&reason);
    ASSERT_TRUE(device) << reason;
    EXPECT_FALSE(SdlMixerAudioDevice::Open(&reason));
    EXPECT_EQ(reason, "the mixer is already in use");
    auto channel = device->CreateChannel();
    channel->SetClip(Beep(0.3f));
    device.reset();
    channel->PlayOneShot();
    EXPECT_TRUE(channel->IsPlaying());
    EXPECT_NE(Mix_QuerySpec(nullptr, nullptr, nullptr), 0);
    channel.reset();
    EXPECT_EQ(Mix_QuerySpec(nullptr, nullptr, nullptr), 0);  // closed with the last channel
}

TEST(MakeAudioDevice, FallsBackToSilenceWithOneLogLine) {
    ScopedAudioDriver driver("no-such-driver");
    log::Capture capture;
    auto device = MakeAudioDevice(false);
    EXPECT_TRUE(device->IsSilent());
    ASSERT_EQ(capture.Lines().size(), 1u);
    EXPECT_EQ(capture.Lines()[0].rfind("audio: no device (", 0), 0u) << capture.Lines()[0];
    EXPECT_TRUE(capture.Contains("); sound is off"));
    // SDL audio was shut down again, so a later attempt can still succeed.
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
}

// Nobody hears the dummy driver, so the game is told its sounds need not be made.
TEST(MakeAudioDevice, TheDummyDriverGetsTheSilentDeviceAndLeavesTheMixerClosed) {
    ScopedAudioDriver driver("dummy");
    auto device = MakeAudioDevice(false);
    EXPECT_TRUE(device->IsSilent());
    EXPECT_EQ(Mix_QuerySpec(nullptr, nullptr, nullptr), 0);
}

// A clip whose samples are still being made plays once they arrive, from its first play.
TEST(SdlMixerAudioDevice, PlaysAClipWhoseSamplesArriveLater) {
    ScopedAudioDriver driver("dummy");
    std::string reason;
    std::unique_ptr<AudioDevice> device = SdlMixerAudioDevice::Open(&reason);
    ASSERT_TRUE(device) << reason;
    const AudioClipPtr ready = Beep(0.3f);
    std::promise<AudioClip::Samples> samples;
    auto pending =
        std::make_shared<AudioClip>("later", ready->SampleRate(), ready->Frames(), samples.get_future().share());
    std::thread maker([&] { samples.set_value(ready->GetSamples()); });
    auto channel = device->CreateChannel();
    channel->SetClip(pending);
    channel->Play();
    maker.join();
    EXPECT_TRUE(channel->IsPlaying());
    EXPECT_EQ(channel->Stats().plays, 1);
    EXPECT_TRUE(WaitUntilQuiet(*device, *channel));

    // A length-only clip has nothing to play on a device that is heard.
    channel->SetClip(std::make_shared<AudioClip>("bare", 22050, std::size_t{6615}));
    channel->Play();
    EXPECT_FALSE(channel->IsPlaying());
}

TEST(MakeAudioDevice, HeadlessIsSilentWithoutTouchingSdl) {
    log::Capture capture;
    auto device = MakeAudioDevice(true);
    EXPECT_TRUE(device->IsSilent());
    EXPECT_TRUE(capture.Lines().empty());
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
}

}  // namespace
}  // namespace engine

// The backend that makes no sound: every channel follows the channel rules of audio_device.h in
// simulated time (advanced by Update), so sound logic can be tested headless.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/audio/audio_device.h"

namespace engine {

class SilentAudioChannel;

namespace detail {
// The channels of one silent device that may be sounding; shared so channels may outlive the
// device. Only these are advanced: a match holds a channel per sound and one or two play.
// A channel joins when it starts playing and leaves at the first advance that finds it silent.
struct SilentChannelRegistry {
    std::vector<SilentAudioChannel*> sounding;  // not owned: a channel leaves as it is destroyed
};
}  // namespace detail

class SilentAudioChannel final : public AudioChannel {
public:
    explicit SilentAudioChannel(std::shared_ptr<detail::SilentChannelRegistry> registry);
    ~SilentAudioChannel() override;
    SilentAudioChannel(const SilentAudioChannel&) = delete;
    SilentAudioChannel& operator=(const SilentAudioChannel&) = delete;

    void SetClip(AudioClipPtr clip) override;
    const AudioClipPtr& Clip() const override { return clip_; }
    void SetLoop(bool loop) override { loop_ = loop; }
    bool Loop() const override { return loop_; }
    void SetVolume(float volume) override;
    float Volume() const override { return volume_; }
    void SetEnabled(bool enabled) override;
    bool Enabled() const override { return enabled_; }

    void Play() override;
    void PlayDelayed(float seconds) override;
    void PlayOneShot() override;
    void Stop() override;
    bool IsPlaying() const override;
    AudioChannelStats Stats() const override { return stats_; }

    // One-shots still sounding (for tests of overlapping sounds).
    int SoundingOneShots() const { return static_cast<int>(oneShotsLeft_.size()); }
    // Moves simulated time on; called by the device's Update.
    void Advance(float seconds);

private:
    friend class SilentAudioDevice;

    bool CanPlay() const;
    void StartMain();
    // Puts the channel among the registry's sounding ones, once.
    void JoinSounding();

    std::shared_ptr<detail::SilentChannelRegistry> registry_;
    AudioClipPtr clip_;
    float clipSeconds_ = 0;  // the clip's length, kept with it: a playing channel reads it every frame
    bool loop_ = false;
    float volume_ = 1.0f;
    bool enabled_ = true;
    bool mainPlaying_ = false;
    float mainPosition_ = 0.0f;
    std::optional<float> delayLeft_;
    std::vector<float> oneShotsLeft_;
    AudioChannelStats stats_;
    bool listedSounding_ = false;
};

class SilentAudioDevice final : public AudioDevice {
public:
    SilentAudioDevice();

    std::unique_ptr<AudioChannel> CreateChannel() override;
    void SetPaused(bool paused) override { paused_ = paused; }
    bool Paused() const override { return paused_; }
    // Simulated time stands still while paused.
    void Update(float unscaledSeconds) override;
    bool IsSilent() const override { return true; }

private:
    std::shared_ptr<detail::SilentChannelRegistry> registry_;
    bool paused_ = false;
};

}  // namespace engine

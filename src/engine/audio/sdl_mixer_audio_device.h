// The audible backend on SDL2_mixer. Each engine channel owns one mixer channel for its main
// play; one-shots borrow free mixer channels from a shared pool (the oldest one-shot is cut
// when the pool is full). Clips become mixer chunks on first use (waiting for samples still
// being made; a length-only clip stays silent) and are freed once no channel holds or plays
// them. Only one such device can be open at a time, as SDL_mixer is process-wide.
#pragma once

#include <memory>
#include <string>

#include "engine/audio/audio_device.h"

namespace engine {

namespace detail {
class Mixer;
}

class SdlMixerAudioDevice final : public AudioDevice {
public:
    // Opens SDL audio and the mixer (44.1 kHz, 16-bit, stereo or what the device offers).
    // Returns null and the reason in *error when there is no usable output.
    static std::unique_ptr<SdlMixerAudioDevice> Open(std::string* error);
    ~SdlMixerAudioDevice() override;
    SdlMixerAudioDevice(const SdlMixerAudioDevice&) = delete;
    SdlMixerAudioDevice& operator=(const SdlMixerAudioDevice&) = delete;

    std::unique_ptr<AudioChannel> CreateChannel() override;
    void SetPaused(bool paused) override;
    bool Paused() const override;
    void Update(float unscaledSeconds) override;

    // Driver and output format, e.g. "pulseaudio, 44100 Hz, 2 channels".
    std::string Description() const;
    // False on SDL's "dummy" driver, which mixes in real time into nothing.
    bool ReachesASpeaker() const;

private:
    explicit SdlMixerAudioDevice(std::shared_ptr<detail::Mixer> mixer);
    std::shared_ptr<detail::Mixer> mixer_;
};

}  // namespace engine

#include "engine/audio/audio_device.h"

#include <string>

#include "engine/audio/sdl_mixer_audio_device.h"
#include "engine/audio/silent_audio_device.h"
#include "engine/core/log.h"

namespace engine {

std::unique_ptr<AudioDevice> MakeAudioDevice(bool headless) {
    if (headless) return std::make_unique<SilentAudioDevice>();
    std::string reason;
    if (auto device = SdlMixerAudioDevice::Open(&reason)) {
        log::Info("audio: " + device->Description());
        if (device->ReachesASpeaker()) return device;
        // Nobody hears it: the silent device keeps the same channel rules without the mixing (and
        // tells the game that its sounds need not be made).
        return std::make_unique<SilentAudioDevice>();
    }
    // No sound card is a normal setup, not an error: the game simply runs silent.
    log::Warning("audio: no device (" + reason + "); sound is off");
    return std::make_unique<SilentAudioDevice>();
}

}  // namespace engine

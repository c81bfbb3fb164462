/*
 * Advances whichever device is installed at that moment after each update, so one set later needs
 * no new hook; a null device is ignored.
 */
#include "engine/audio/audio_system.h"

#include "engine/audio/silent_audio_device.h"

namespace engine {

AudioSystem::AudioSystem(Engine& engine) : device_(std::make_unique<SilentAudioDevice>()) {
    engine.AddStageHook(FrameStage::PostUpdate,
                        [this, &engine] { device_->Update(engine.time().UnscaledDeltaTime()); });
}

void AudioSystem::SetDevice(std::unique_ptr<AudioDevice> device) {
    if (device) device_ = std::move(device);
}

}  // namespace engine

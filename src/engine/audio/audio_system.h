// The engine's audio output: one device per engine (silent until the app installs a real one),
// advanced once per frame with the unscaled frame time.
#pragma once

#include <memory>

#include "engine/audio/audio_device.h"
#include "engine/scene/engine.h"

namespace engine {

class AudioSystem : public Subsystem {
public:
    explicit AudioSystem(Engine& engine);
    void SetDevice(std::unique_ptr<AudioDevice> device);
    AudioDevice& Device() { return *device_; }

private:
    std::unique_ptr<AudioDevice> device_;
};

}  // namespace engine

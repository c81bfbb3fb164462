// A component that owns one audio channel of the engine's device, for objects with a sound of
// their own.
#pragma once

#include <memory>

#include "engine/audio/audio_device.h"
#include "engine/scene/component.h"

namespace engine {

class AudioSource : public Component {
public:
    explicit AudioSource(AudioClipPtr clip = nullptr) : clip_(std::move(clip)) {}
    // The channel exists from Awake on.
    AudioChannel* Channel() const { return channel_.get(); }
    bool playOnAwake = false;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    AudioClipPtr clip_;
    std::unique_ptr<AudioChannel> channel_;
};

}  // namespace engine

/*
 * Takes a channel from the engine's current device at Awake, hands it the clip and stops it on
 * destruction.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio_system.h"

namespace engine {

void AudioSource::Awake() {
    channel_ = engine().GetSubsystem<AudioSystem>().Device().CreateChannel();
    channel_->SetClip(clip_);
    if (playOnAwake) channel_->Play();
}

void AudioSource::OnDestroy() {
    if (channel_) channel_->Stop();
}

}  // namespace engine

/*
 * Hands out a clip's samples whether they were given at construction or arrive through a shared
 * future.
 */
#include "engine/audio/audio_clip.h"

namespace engine {

// frames_ is declared before samples_, so the size is read before the vector is moved away.
AudioClip::AudioClip(std::string name, int sampleRate, Samples samples)
    : name_(std::move(name)),
      sampleRate_(sampleRate),
      frames_(samples.size()),
      ready_(true),
      samples_(std::move(samples)) {}

AudioClip::AudioClip(std::string name, int sampleRate, std::size_t frames, std::shared_future<Samples> samples)
    : name_(std::move(name)), sampleRate_(sampleRate), frames_(frames), pending_(std::move(samples)) {}

const AudioClip::Samples& AudioClip::GetSamples() const {
    if (ready_ || !pending_.valid()) return samples_;
    return pending_.get();
}

}  // namespace engine

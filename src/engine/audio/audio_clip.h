// A sound: mono 16-bit samples at a sample rate, shared between channels through
// std::shared_ptr<const AudioClip> and immutable once made.
//
// A clip knows its length from the start, but its samples may still be in the making on a worker
// thread (synthesised, or read from a cache): a device that plays the clip waits for them on first
// use, while the silent device only ever needs the length. A length-only clip has no samples at
// all, for runs that make no sound.
#pragma once

#include <cstddef>
#include <cstdint>
#include <future>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class AudioClip {
public:
    using Samples = std::vector<int16_t>;

    AudioClip() = default;
    // Samples at hand.
    AudioClip(std::string name, int sampleRate, Samples samples);
    // Samples to come: `samples` must deliver exactly `frames` of them. Without a future (the
    // default) the clip is length-only.
    AudioClip(std::string name, int sampleRate, std::size_t frames, std::shared_future<Samples> samples = {});

    const std::string& Name() const { return name_; }
    int SampleRate() const { return sampleRate_; }
    std::size_t Frames() const { return frames_; }
    // Length in seconds; 0 for an empty clip or a non-positive sample rate.
    float DurationSeconds() const {
        return sampleRate_ > 0 ? static_cast<float>(frames_) / static_cast<float>(sampleRate_) : 0.0f;
    }
    // An empty clip plays nothing: channels treat it like no clip at all.
    bool Empty() const { return frames_ == 0 || sampleRate_ <= 0; }
    // False for a length-only clip.
    bool HasSamples() const { return ready_ || pending_.valid(); }
    // The samples, waiting for them if they are still being made; empty for a length-only clip.
    const Samples& GetSamples() const;

private:
    std::string name_;
    int sampleRate_ = 44100;
    std::size_t frames_ = 0;
    bool ready_ = false;
    Samples samples_;
    std::shared_future<Samples> pending_;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace engine

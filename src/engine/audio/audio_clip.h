// A sound held in memory: mono 16-bit samples at a sample rate. Clips are immutable once made
// and shared between channels through std::shared_ptr<const AudioClip>.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

struct AudioClip {
    std::string name;
    int sampleRate = 44100;
    std::vector<int16_t> samples;  // mono

    // Length in seconds; 0 for an empty clip or a non-positive sample rate.
    float DurationSeconds() const {
        return sampleRate > 0 ? static_cast<float>(samples.size()) / static_cast<float>(sampleRate) : 0.0f;
    }
    // An empty clip plays nothing: channels treat it like no clip at all.
    bool Empty() const { return samples.empty() || sampleRate <= 0; }
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace engine

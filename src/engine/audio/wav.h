// WAV (RIFF, 16-bit PCM, mono) encoding of clips: the mixer backend loads clips through it, and
// it lets a developer write synthesised sounds to files to listen to them.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace engine {

// The complete file image of the clip.
std::vector<uint8_t> EncodeWav(const AudioClip& clip);
// Writes the clip as a .wav file; false (and a log warning) when the file cannot be written.
bool WriteWav(const std::filesystem::path& path, const AudioClip& clip);

}  // namespace engine

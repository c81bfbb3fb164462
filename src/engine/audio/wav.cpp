/*
 * Builds a clip's WAV image in memory as a fixed 44-byte header followed by the samples, then
 * writes that image to disk in one call. Every multi-byte number goes through the Put helpers,
 * which emit bytes one at a time, so the output is little-endian whatever the host's byte order.
 */
#include "engine/audio/wav.h"

#include <fstream>

#include "engine/core/log.h"

namespace engine {

namespace {

void PutU16(std::vector<uint8_t>& out, uint32_t v) {
    out.push_back(static_cast<uint8_t>(v & 0xFF));
    out.push_back(static_cast<uint8_t>((v >> 8) & 0xFF));
}
void PutU32(std::vector<uint8_t>& out, uint32_t v) {
    PutU16(out, v & 0xFFFF);
    PutU16(out, v >> 16);
}
// The array reference of five admits only four-character literals; their terminating zero is not
// written.
void PutTag(std::vector<uint8_t>& out, const char (&tag)[5]) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(tag[i]));
}

}  // namespace

std::vector<uint8_t> EncodeWav(const AudioClip& clip) {
    constexpr uint32_t kChannels = 1, kBytesPerSample = 2, kHeaderBytes = 44;
    const AudioClip::Samples& samples = clip.GetSamples();
    const uint32_t rate = clip.SampleRate() > 0 ? static_cast<uint32_t>(clip.SampleRate()) : 44100;
    const uint32_t dataBytes = static_cast<uint32_t>(samples.size()) * kBytesPerSample;
    std::vector<uint8_t> out;
    out.reserve(kHeaderBytes + dataBytes);
    PutTag(out, "RIFF");
    // The RIFF size excludes its own tag and size field, hence the 8: 100 samples make 200 data
    // bytes and a value of 236.
    PutU32(out, kHeaderBytes - 8 + dataBytes);
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    PutU32(out, 16);  // size of the PCM format block
    PutU16(out, 1);   // PCM
    PutU16(out, kChannels);
    PutU32(out, rate);
    PutU32(out, rate * kChannels * kBytesPerSample);
    PutU16(out, kChannels * kBytesPerSample);
    PutU16(out, kBytesPerSample * 8);
    PutTag(out, "data");
    PutU32(out, dataBytes);
    for (int16_t s : samples) PutU16(out, static_cast<uint16_t>(s));
    return out;
}

bool WriteWav(const std::filesystem::path& path, const AudioClip& clip) {
    const std::vector<uint8_t> bytes = EncodeWav(clip);
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Closing before the test flushes buffered bytes, so a failure at that late stage is reported
    // too.
    file.close();
    if (!file) {
        log::Warning("audio: cannot write " + path.string());
        return false;
    }
    return true;
}

}  // namespace engine

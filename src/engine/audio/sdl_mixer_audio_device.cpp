/*
 * Plays clips through SDL_mixer by keeping a small state machine per engine channel on top of the
 * mixer's numbered channels. A channel turns its clip into a cached chunk, starts it on its own
 * main number or on a pooled one-shot number, and records what it started. Delayed starts and late
 * loop changes are finished in the per-frame update, which therefore has to keep running. The
 * device and its channels share one mixer object, and the last of them to go closes SDL audio.
 */
#include "engine/audio/sdl_mixer_audio_device.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/audio/wav.h"
#include "engine/core/log.h"
#include "engine/core/math.h"

namespace engine {

namespace {

constexpr int kOutputRate = 44100;
constexpr int kOutputChannels = 2;
constexpr int kBufferFrames = 1024;  // about 23 ms: low latency without underruns
// Enough for a burst of overlapping effects; beyond it the oldest one-shot gives way.
constexpr std::size_t kMaxOneShotVoices = 32;

float SafeVolume(float v) { return std::isnan(v) ? 0.0f : Clamp01(v); }
// MIX_MAX_VOLUME is 128, so a volume of 0.5 becomes 64. NaN must be gone before lround, which has
// no defined result for it.
int ToMixVolume(float v) { return static_cast<int>(std::lround(SafeVolume(v) * MIX_MAX_VOLUME)); }

struct ChunkDeleter {
    void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
};
using ChunkPtr = std::unique_ptr<Mix_Chunk, ChunkDeleter>;

}  // namespace

namespace detail {

class SdlMixerChannel;

// A one-shot on a pool channel; the serial tells whether that channel still plays it or has
// been handed to a newer one-shot.
struct Voice {
    int channel = -1;
    uint64_t serial = 0;
};

// The open mixer: channel numbers, the one-shot pool, the chunk cache and the live channels.
// Closes the mixer and SDL audio when the device and its last channel are gone.
class Mixer {
public:
    // An argument of -1 only asks SDL_mixer how many channels exist; it changes nothing.
    Mixer() : allocated_(Mix_AllocateChannels(-1)) {}
    // The order matters: chunks are freed by hand while the mixer is still open, because members
    // would otherwise be destroyed only after this body has closed it. The last call balances the
    // SDL_InitSubSystem in Open.
    ~Mixer() {
        Mix_HaltChannel(-1);
        chunks_.clear();
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;

    // The chunk for a clip, made on first use (waiting for samples still being made); null when
    // the clip cannot be loaded.
    Mix_Chunk* ChunkFor(const AudioClipPtr& clip) {
        if (auto it = chunks_.find(clip.get()); it != chunks_.end()) return it->second.chunk.get();
        // The WAV bytes only have to live until the load returns, since the chunk gets its own
        // converted buffer. The 1 passed to the load makes it close rw as well.
        const std::vector<uint8_t> wav = EncodeWav(*clip);
        SDL_RWops* rw = SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size()));
        // Loading through WAV lets SDL convert to whatever format the output runs at.
        ChunkPtr chunk(rw ? Mix_LoadWAV_RW(rw, 1) : nullptr);
        if (!chunk) log::Warning("audio: cannot load clip '" + clip->Name() + "': " + Mix_GetError());
        // A failed clip is remembered as null so it warns once, not on every play.
        return chunks_.emplace(clip.get(), CachedChunk{clip, std::move(chunk)}).first->second.chunk.get();
    }

    int AcquireMainChannel() {
        if (freeMains_.empty()) return NewChannelNumber();
        const int channel = freeMains_.back();
        freeMains_.pop_back();
        return channel;
    }
    // Halting first means the next owner of this number takes over a silent channel.
    void ReleaseMainChannel(int channel) {
        Mix_HaltChannel(channel);
        freeMains_.push_back(channel);
    }

    void StartMain(int channel, Mix_Chunk* chunk, bool loop, float volume) {
        Mix_Volume(channel, ToMixVolume(volume));
        // Loop count -1 repeats without end and 0 plays once. Starting on a busy channel replaces
        // its sound, which is how a repeated Play() restarts.
        Mix_PlayChannel(channel, chunk, loop ? -1 : 0);
        HoldIfPaused(channel);
    }

    // Looks for an idle pool channel, then grows the pool up to the limit, then takes over the
    // channel with the lowest serial, which is the oldest one-shot. A paused one-shot still counts
    // as playing in Mix_Playing, so its channel is not mistaken for an idle one.
    Voice StartOneShot(Mix_Chunk* chunk, float volume) {
        int channel = -1;
        for (int c : pool_) {
            if (!Mix_Playing(c)) {
                channel = c;
                break;
            }
        }
        if (channel < 0 && pool_.size() < kMaxOneShotVoices) {
            channel = NewChannelNumber();
            pool_.push_back(channel);
        }
        if (channel < 0) {
            channel = *std::min_element(pool_.begin(), pool_.end(),
                                        [this](int a, int b) { return serials_[a] < serials_[b]; });
        }
        Mix_Volume(channel, ToMixVolume(volume));
        Mix_PlayChannel(channel, chunk, 0);
        HoldIfPaused(channel);
        // The fresh serial invalidates any older Voice that still names this channel.
        serials_[channel] = nextSerial_++;
        return {channel, serials_[channel]};
    }
    bool Sounding(const Voice& v) const { return serials_[v.channel] == v.serial && Mix_Playing(v.channel) != 0; }
    // Without the serial check, stopping one engine channel could cut a newer one-shot of another
    // that has since been given the same mixer channel.
    void Halt(const Voice& v) {
        if (serials_[v.channel] == v.serial) Mix_HaltChannel(v.channel);
    }

    void Register(SdlMixerChannel* channel) { channels_.push_back(channel); }
    void Unregister(SdlMixerChannel* channel) {
        channels_.erase(std::remove(channels_.begin(), channels_.end(), channel), channels_.end());
    }

    void SetPaused(bool paused) {
        if (paused == paused_) return;
        paused_ = paused;
        if (paused) Mix_Pause(-1);
        else Mix_Resume(-1);
    }
    bool Paused() const { return paused_; }

    void Update(float seconds);

private:
    struct CachedChunk {
        AudioClipPtr clip;  // keeps the key's address from being reused while cached
        ChunkPtr chunk;
    };

    // Hands out numbers in sequence and at least doubles the mixer's channel count when they run
    // out: with 8 allocated, the ninth number gives max(9, 16, 8) = 16. New serials are 0, which
    // matches no Voice because real serials start at 1.
    int NewChannelNumber() {
        const int channel = nextChannel_++;
        if (nextChannel_ > allocated_) {
            allocated_ = std::max({nextChannel_, allocated_ * 2, 8});
            Mix_AllocateChannels(allocated_);
        }
        serials_.resize(static_cast<std::size_t>(nextChannel_), 0);
        return channel;
    }
    // Sounds started during a pause wait for the resume like everything else.
    void HoldIfPaused(int channel) {
        // Has to follow Mix_PlayChannel, which clears the channel's paused state.
        if (paused_) Mix_Pause(channel);
    }
    // Mix_GetChunk still reports the last chunk after it has ended, so Mix_Playing must confirm
    // that it sounds.
    bool ChunkPlaying(const Mix_Chunk* chunk) const {
        for (int c = 0; c < nextChannel_; ++c)
            if (Mix_GetChunk(c) == chunk && Mix_Playing(c)) return true;
        return false;
    }
    void FreeUnusedChunks() {
        std::erase_if(chunks_, [this](const auto& entry) {
            // A use count of 1 means only the cache still holds the clip. One-shots outlive a
            // SetClip, so the chunk may still be sounding then and waits for a later update.
            return entry.second.clip.use_count() == 1 && !ChunkPlaying(entry.second.chunk.get());
        });
    }

    int allocated_;
    int nextChannel_ = 0;
    // Main numbers of destroyed channels, reused only as main numbers and never added to the
    // one-shot pool.
    std::vector<int> freeMains_;
    std::vector<int> pool_;
    std::vector<uint64_t> serials_;  // by mixer channel number; 0 for main channels
    uint64_t nextSerial_ = 1;
    bool paused_ = false;
    std::vector<SdlMixerChannel*> channels_;  // not owned: each channel unregisters itself
    std::unordered_map<const AudioClip*, CachedChunk> chunks_;
};

// Tracks one main play and the one-shots started here. loop_ is what the caller wants and
// startedLooping_ is what the mixer was told; SetLoop and Advance settle the difference.
class SdlMixerChannel final : public AudioChannel {
public:
    explicit SdlMixerChannel(std::shared_ptr<Mixer> mixer)
        : mixer_(std::move(mixer)), main_(mixer_->AcquireMainChannel()) {
        mixer_->Register(this);
        // A reused number keeps its last owner's volume, so it is set to match the initial volume_
        // of 1.
        Mix_Volume(main_, MIX_MAX_VOLUME);
    }
    // Stop needs the mixer for the one-shots as well as the main play. mixer_ is released after
    // this body, and that may close the audio.
    ~SdlMixerChannel() override {
        Stop();
        mixer_->Unregister(this);
        mixer_->ReleaseMainChannel(main_);
    }
    SdlMixerChannel(const SdlMixerChannel&) = delete;
    SdlMixerChannel& operator=(const SdlMixerChannel&) = delete;

    void SetClip(AudioClipPtr clip) override {
        // Clips are compared by pointer, so another clip object with equal samples counts as
        // different.
        if (clip == clip_) return;
        pending_.reset();
        HaltMain();
        clip_ = std::move(clip);
    }
    const AudioClipPtr& Clip() const override { return clip_; }

    void SetLoop(bool loop) override {
        if (loop == loop_) return;
        loop_ = loop;
        // Only a sounding play that was started looping needs the mixer's help. One started
        // without looping ends by itself, or is restarted by Advance if looping is now on.
        if (!mainActive_ || !startedLooping_ || !Mix_Playing(main_)) return;
        if (loop) {
            // Looping was turned off and on again within the pass: -1 removes the expiry set
            // below, and the endless play goes on.
            Mix_ExpireChannel(main_, -1);
        } else {
            // The mixer cannot un-loop a chunk, so end it where the current pass ends. The
            // expiry runs on wall-clock time, so a pause in between may cut it short.
            const float duration = clip_->DurationSeconds();
            // With a 2 s clip and 5 s elapsed, fmod gives 1 s into the third pass, so 1 s is left
            // and the expiry is 1000 ms. The duration is above zero because CanPlay refuses empty
            // clips.
            const float left = duration - std::fmod(mainElapsed_, duration);
            // At least 1 ms, because an expiry of 0 would mean none and the loop would never end.
            Mix_ExpireChannel(main_, std::max(1, static_cast<int>(std::lround(left * 1000.0f))));
        }
    }
    bool Loop() const override { return loop_; }

    void SetVolume(float volume) override {
        volume_ = SafeVolume(volume);
        Mix_Volume(main_, ToMixVolume(volume_));
    }
    float Volume() const override { return volume_; }

    void SetEnabled(bool enabled) override {
        enabled_ = enabled;
        if (!enabled) Stop();
    }
    bool Enabled() const override { return enabled_; }

    void Play() override {
        if (!CanPlay()) return;
        pending_.reset();
        StartMain(true);
    }
    void PlayDelayed(float seconds) override {
        if (!CanPlay()) return;
        // Written as a negation so that NaN also starts at once instead of becoming a delay that
        // never runs out.
        if (!(seconds > 0.0f)) {
            Play();
            return;
        }
        HaltMain();
        pending_ = seconds;
    }
    void PlayOneShot() override {
        if (!CanPlay()) return;
        // This may block while a worker thread is still making the samples.
        Mix_Chunk* chunk = mixer_->ChunkFor(clip_);
        if (!chunk) return;
        PruneVoices();
        voices_.push_back(mixer_->StartOneShot(chunk, volume_));
        ++stats_.oneShots;
    }
    void Stop() override {
        pending_.reset();
        HaltMain();
        for (const Voice& v : voices_) mixer_->Halt(v);
        voices_.clear();
    }
    bool IsPlaying() const override {
        if (pending_ || MainSounding()) return true;
        return std::any_of(voices_.begin(), voices_.end(), [this](const Voice& v) { return mixer_->Sounding(v); });
    }
    AudioChannelStats Stats() const override { return stats_; }

    // Runs only with positive time on an unpaused device. A pending start and an active main play
    // exclude each other, because PlayDelayed halts the main play and Play clears the delay.
    void Advance(float seconds) {
        if (pending_) {
            *pending_ -= seconds;
            // No CanPlay check is needed here: disabling the channel or changing the clip has
            // already cleared the delay.
            if (*pending_ <= 0.0f) {
                pending_.reset();
                StartMain(true);
            }
        } else if (mainActive_) {
            if (Mix_Playing(main_)) mainElapsed_ += seconds;
            else if (loop_ && !startedLooping_) StartMain(false);  // looping was switched on late
            else mainActive_ = false;
        }
        PruneVoices();
    }

private:
    bool CanPlay() const { return enabled_ && clip_ && !clip_->Empty() && clip_->HasSamples(); }
    // A non-looping play that was told to loop counts as sounding until Advance restarts it.
    bool MainSounding() const { return mainActive_ && (Mix_Playing(main_) || (loop_ && !startedLooping_)); }
    void StartMain(bool countAsPlay) {
        Mix_Chunk* chunk = mixer_->ChunkFor(clip_);
        // A clip that failed to load leaves the channel inactive and uncounted, so IsPlaying does
        // not report it.
        mainActive_ = chunk != nullptr;
        if (!chunk) return;
        mixer_->StartMain(main_, chunk, loop_, volume_);
        startedLooping_ = loop_;
        mainElapsed_ = 0.0f;
        if (countAsPlay) ++stats_.plays;
    }
    void HaltMain() {
        Mix_HaltChannel(main_);
        mainActive_ = false;
    }
    void PruneVoices() {
        // This also drops voices whose pool channel has gone to a newer one-shot.
        std::erase_if(voices_, [this](const Voice& v) { return !mixer_->Sounding(v); });
    }

    std::shared_ptr<Mixer> mixer_;
    int main_;
    AudioClipPtr clip_;
    bool loop_ = false;
    float volume_ = 1.0f;
    bool enabled_ = true;
    // Stays true after the sound has ended until the next Advance notices it, so MainSounding asks
    // the mixer too.
    bool mainActive_ = false;
    bool startedLooping_ = false;
    // Seconds since the main play started, summed over all passes; SetLoop takes the position
    // within the pass from it.
    float mainElapsed_ = 0.0f;
    std::optional<float> pending_;
    std::vector<Voice> voices_;
    AudioChannelStats stats_;
};

// Defined down here because it needs the complete SdlMixerChannel. A pause freezes delays and
// elapsed time, while unused chunks are still freed.
void Mixer::Update(float seconds) {
    if (!paused_ && seconds > 0.0f)
        for (SdlMixerChannel* channel : channels_) channel->Advance(seconds);
    FreeUnusedChunks();
}

}  // namespace detail

std::unique_ptr<SdlMixerAudioDevice> SdlMixerAudioDevice::Open(std::string* error) {
    std::string reason;
    // Mix_QuerySpec returns how often the mixer is open. Asking before any initialisation leaves
    // nothing to undo on this path.
    if (Mix_QuerySpec(nullptr, nullptr, nullptr) != 0) {
        reason = "the mixer is already in use";
    } else if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        reason = SDL_GetError();
    } else if (Mix_OpenAudio(kOutputRate, AUDIO_S16SYS, kOutputChannels, kBufferFrames) != 0) {
        // The error text is copied before the shutdown call, which could replace it.
        reason = Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    } else {
        // The constructor is private, so make_unique cannot reach it.
        return std::unique_ptr<SdlMixerAudioDevice>(new SdlMixerAudioDevice(std::make_shared<detail::Mixer>()));
    }
    if (reason.empty()) reason = "unknown error";
    if (error) *error = reason;
    return nullptr;
}

SdlMixerAudioDevice::SdlMixerAudioDevice(std::shared_ptr<detail::Mixer> mixer) : mixer_(std::move(mixer)) {}

SdlMixerAudioDevice::~SdlMixerAudioDevice() = default;

std::unique_ptr<AudioChannel> SdlMixerAudioDevice::CreateChannel() {
    return std::make_unique<detail::SdlMixerChannel>(mixer_);
}

void SdlMixerAudioDevice::SetPaused(bool paused) { mixer_->SetPaused(paused); }
bool SdlMixerAudioDevice::Paused() const { return mixer_->Paused(); }
void SdlMixerAudioDevice::Update(float unscaledSeconds) { mixer_->Update(unscaledSeconds); }

std::string SdlMixerAudioDevice::Description() const {
    int rate = 0, channels = 0;
    Uint16 format = 0;
    // Asks for the format actually opened, which may differ from the one requested.
    Mix_QuerySpec(&rate, &format, &channels);
    const char* driver = SDL_GetCurrentAudioDriver();
    return std::string(driver ? driver : "unknown driver") + ", " + std::to_string(rate) + " Hz, " +
           std::to_string(channels) + " channels";
}

bool SdlMixerAudioDevice::ReachesASpeaker() const {
    const char* driver = SDL_GetCurrentAudioDriver();
    // An unknown driver counts as audible; string_view makes this compare text, not pointers.
    return !driver || std::string_view(driver) != "dummy";
}

}  // namespace engine

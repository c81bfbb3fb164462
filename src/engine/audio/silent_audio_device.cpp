/*
 * Simulates sound with nothing but clip lengths and elapsed time. Starting a play, a delay or a
 * one-shot puts the channel on a registry list shared with the device, and the device's update
 * moves the listed channels forward and drops those that have fallen silent. A channel therefore
 * makes no progress unless the device is updated.
 */
#include "engine/audio/silent_audio_device.h"

#include <algorithm>
#include <cmath>

#include "engine/core/math.h"

namespace engine {

namespace {
float SafeVolume(float v) { return std::isnan(v) ? 0.0f : Clamp01(v); }
}  // namespace

SilentAudioChannel::SilentAudioChannel(std::shared_ptr<detail::SilentChannelRegistry> registry)
    : registry_(std::move(registry)) {
    // Room for the overlapping one-shots of a rapid fire, so playing one in a fought frame does
    // not allocate; a denser overlap grows the list once.
    constexpr size_t kOneShotsReserved = 8;
    oneShotsLeft_.reserve(kOneShotsReserved);
}

// The list holds raw pointers, so a listed channel must remove itself or the next update would
// touch a dead object. registry_ keeps the list alive even after the device is gone.
SilentAudioChannel::~SilentAudioChannel() {
    if (listedSounding_) std::erase(registry_->sounding, this);
}

// The flag saves a search and prevents double entries, which would advance the channel twice per
// update.
void SilentAudioChannel::JoinSounding() {
    if (listedSounding_) return;
    listedSounding_ = true;
    registry_->sounding.push_back(this);
}

void SilentAudioChannel::SetClip(AudioClipPtr clip) {
    if (clip == clip_) return;
    clip_ = std::move(clip);
    clipSeconds_ = clip_ ? clip_->DurationSeconds() : 0.0f;
    mainPlaying_ = false;
    delayLeft_.reset();
}

void SilentAudioChannel::SetVolume(float volume) { volume_ = SafeVolume(volume); }

void SilentAudioChannel::SetEnabled(bool enabled) {
    enabled_ = enabled;
    if (!enabled) Stop();
}

// Samples are not required, so a length-only clip plays here for its full length.
bool SilentAudioChannel::CanPlay() const { return enabled_ && clip_ && !clip_->Empty(); }

void SilentAudioChannel::StartMain() {
    mainPlaying_ = true;
    mainPosition_ = 0.0f;
    ++stats_.plays;
    // When Advance starts a delayed play the channel is already listed, so this adds nothing to
    // the list being walked by Update.
    JoinSounding();
}

void SilentAudioChannel::Play() {
    if (!CanPlay()) return;
    delayLeft_.reset();
    StartMain();
}

void SilentAudioChannel::PlayDelayed(float seconds) {
    if (!CanPlay()) return;
    // The negated test sends NaN to Play() as well.
    if (!(seconds > 0.0f)) {
        Play();
        return;
    }
    mainPlaying_ = false;
    delayLeft_ = seconds;
    JoinSounding();
}

void SilentAudioChannel::PlayOneShot() {
    if (!CanPlay()) return;
    // Each one-shot keeps its own remaining time, so a later SetClip does not affect it.
    oneShotsLeft_.push_back(clip_->DurationSeconds());
    ++stats_.oneShots;
    JoinSounding();
}

// The channel stays listed until the next unpaused update removes it.
void SilentAudioChannel::Stop() {
    mainPlaying_ = false;
    delayLeft_.reset();
    oneShotsLeft_.clear();
}

bool SilentAudioChannel::IsPlaying() const { return mainPlaying_ || delayLeft_.has_value() || !oneShotsLeft_.empty(); }

void SilentAudioChannel::Advance(float seconds) {
    if (!(seconds > 0.0f) || !IsPlaying()) return;
    float mainSeconds = seconds;
    if (delayLeft_) {
        *delayLeft_ -= seconds;
        if (*delayLeft_ > 0.0f) {
            mainSeconds = 0.0f;
        } else {
            // The time past the delay already counts as played.
            mainSeconds = -*delayLeft_;
            // With 0.5 s of delay left and a step of 0.75 s, the delay reaches -0.25 and the play
            // starts 0.25 s in.
            delayLeft_.reset();
            StartMain();
        }
    }
    if (mainPlaying_) {
        mainPosition_ += mainSeconds;
        if (mainPosition_ >= clipSeconds_) {
            // fmod copes with a step longer than the clip: position 5 s in a 2 s clip becomes 1 s.
            // clipSeconds_ is above zero because empty clips never start.
            if (loop_) mainPosition_ = std::fmod(mainPosition_, clipSeconds_);
            else mainPlaying_ = false;
        }
    }
    for (float& left : oneShotsLeft_) left -= seconds;
    std::erase_if(oneShotsLeft_, [](float left) { return left <= 0.0f; });
}

SilentAudioDevice::SilentAudioDevice() : registry_(std::make_shared<detail::SilentChannelRegistry>()) {
    // Room for every channel of a scene at once, so one starting in a fought frame does not grow it.
    constexpr size_t kSoundingReserved = 64;
    registry_->sounding.reserve(kSoundingReserved);
}

std::unique_ptr<AudioChannel> SilentAudioDevice::CreateChannel() {
    return std::make_unique<SilentAudioChannel>(registry_);
}

void SilentAudioDevice::Update(float unscaledSeconds) {
    if (paused_) return;
    std::vector<SilentAudioChannel*>& sounding = registry_->sounding;
    for (SilentAudioChannel* channel : sounding) channel->Advance(unscaledSeconds);
    // Removal waits until the walk is over, and clearing the flag lets the channel join again on
    // its next play.
    std::erase_if(sounding, [](SilentAudioChannel* channel) {
        if (channel->IsPlaying()) return false;
        channel->listedSounding_ = false;
        return true;
    });
}

}  // namespace engine

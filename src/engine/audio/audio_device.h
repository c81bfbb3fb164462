// The audio backend contract: a device hands out channels, each channel plays one clip (the
// "main" play) and any number of overlapping one-shots of the same clip, like a game engine's
// audio source. Main thread only.
//
// Channel rules (the same on every backend):
// - A channel starts enabled, not looping, at volume 1, with no clip.
// - Play() restarts the main play from the beginning and cancels a pending delayed start;
//   one-shots already sounding carry on. It does nothing when disabled or without a clip
//   (an empty clip counts as none).
// - PlayDelayed(s) stops the main play now and starts it after s seconds of unscaled time
//   (counted by AudioDevice::Update, frozen while the device is paused); s <= 0 is Play().
// - PlayOneShot() plays the clip once more on top of everything else the channel plays. Its
//   volume is the channel's volume at that moment; it never loops and later volume changes
//   leave it alone.
// - SetClip() with a different clip stops the main play and any pending start (one-shots of
//   the old clip carry on); setting the same clip again changes nothing.
// - SetLoop() applies to the main play, also to one already sounding: turning it on keeps that
//   play going, turning it off lets the current pass finish.
// - SetEnabled(false) stops the main play, its one-shots and any pending start; enabling again
//   resumes nothing.
// - Stop() stops the main play, all its one-shots and any pending start.
// - IsPlaying() is true while the main play or a one-shot sounds, or a delayed start is
//   pending; a paused device keeps its channels "playing".
// - Stats() counts main plays actually started (a delayed one when its delay has run out) and
//   one-shots, for tests and diagnostics.
#pragma once

#include <memory>

#include "engine/audio/audio_clip.h"

namespace engine {

struct AudioChannelStats {
    int plays = 0;
    int oneShots = 0;
};

class AudioChannel {
public:
    virtual ~AudioChannel() = default;

    virtual void SetClip(AudioClipPtr clip) = 0;
    virtual const AudioClipPtr& Clip() const = 0;
    virtual void SetLoop(bool loop) = 0;
    virtual bool Loop() const = 0;
    // Clamped to 0..1 (NaN counts as 0).
    virtual void SetVolume(float volume) = 0;
    virtual float Volume() const = 0;
    virtual void SetEnabled(bool enabled) = 0;
    virtual bool Enabled() const = 0;

    virtual void Play() = 0;
    virtual void PlayDelayed(float seconds) = 0;
    virtual void PlayOneShot() = 0;
    virtual void Stop() = 0;
    virtual bool IsPlaying() const = 0;
    virtual AudioChannelStats Stats() const = 0;
};

class AudioDevice {
public:
    virtual ~AudioDevice() = default;

    // Channels may outlive the device object; they keep the backend alive.
    virtual std::unique_ptr<AudioChannel> CreateChannel() = 0;
    // Pausing (the window lost focus) silences everything without stopping it; resuming carries
    // on where each sound was. Sounds started while paused wait for the resume.
    virtual void SetPaused(bool paused) = 0;
    virtual bool Paused() const = 0;
    // Once per frame with unscaled seconds: delayed starts, loop changes, bookkeeping.
    virtual void Update(float unscaledSeconds) = 0;
    // True for the backend that makes no sound (headless runs, no sound card).
    virtual bool IsSilent() const { return false; }
};

// Headless: the silent device. Otherwise the SDL_mixer device, falling back to the silent one
// with a single log line when no audio output can be opened, and on SDL's "dummy" driver.
std::unique_ptr<AudioDevice> MakeAudioDevice(bool headless);

}  // namespace engine

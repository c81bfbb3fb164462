// The game's sounds, synthesised at start-up: one clip per effect and the background loop.
#pragma once

#include <filesystem>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace game {

struct SoundClips {
    engine::AudioClipPtr button;   // soft rounded click
    engine::AudioClipPtr jump;     // springy upward boing
    engine::AudioClipPtr shot;     // gun shot: noise burst over a low thump
    engine::AudioClipPtr hit;      // meaty impact
    engine::AudioClipPtr point;    // bright two-note chime
    engine::AudioClipPtr ready;    // rising arpeggio
    engine::AudioClipPtr cannon;   // deep boom with a rumbling tail
    engine::AudioClipPtr poleax;   // axe whoosh
    engine::AudioClipPtr pegTick;  // prize wheel peg
    engine::AudioClipPtr bgm;      // cheerful music loop, quieter than the effects

    // Every clip above, effects first and the music last.
    std::vector<engine::AudioClipPtr> All() const;
};

// Renders everything in a fraction of a second; call once at start-up and share the clips.
SoundClips MakeSoundClips();
// The clips of this process, made on first use and shared by every engine.
const SoundClips& GameSoundClips();

// Writes each clip as <folder>/<name>.wav so the sounds can be listened to; false if any
// file could not be written.
bool WriteSoundClips(const SoundClips& clips, const std::filesystem::path& folder);

}  // namespace game

// The game's sounds, synthesised in code: one clip per effect and the background loop.
//
// Every sound has an authored length, so a run that makes no sound (headless, no sound card)
// gets clips of the right lengths without synthesising anything. A run that is heard gets its
// clips at once too, with their samples made on worker threads: read back from the cache folder,
// or synthesised and then cached there for the next start.
#pragma once

#include <filesystem>
#include <span>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/synth.h"
#include "engine/prefs/file_cache.h"

namespace engine {
class Engine;
}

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

// How one sound is made.
struct SoundRecipe {
    engine::AudioClipPtr SoundClips::*slot;
    const char* name;
    float seconds;  // the clip's length; the synthesised sound is padded with silence to it
    engine::synth::Samples (*render)();

    std::size_t Frames() const;
    // The clip's samples: the render fitted to the length.
    engine::AudioClip::Samples Make() const;
};
// The recipes in the order of SoundClips::All().
std::span<const SoundRecipe> SoundRecipes();

// Synthesises every clip now, waiting for them (for tests and for writing them out).
SoundClips MakeSoundClips();
// Clips of the right lengths with no samples, for a device that makes no sound.
SoundClips LengthOnlySoundClips();
// Clips whose samples come from worker threads: each read from `cache`, or synthesised and
// stored there when it has no sound-sized, undamaged entry. Returns at once.
SoundClips CachedSoundClips(engine::FileCache cache);
// The clips of this process for the engine's audio device (length-only when it is silent, else
// cached in the engine's data folder), made on first use and shared by every engine.
const SoundClips& GameSoundClips(engine::Engine& engine);

// Writes each clip as <folder>/<name>.wav so the sounds can be listened to; false if any
// file could not be written.
bool WriteSoundClips(const SoundClips& clips, const std::filesystem::path& folder);

}  // namespace game

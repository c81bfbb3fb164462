// The two stored audio switches, sound effects and music: each pairs its stored preference with
// the sound manager's switch of the same kind, for every control that flips one.
#pragma once

namespace game {

class SoundManager;

struct AudioSwitch {
    bool (*stored)();
    void (*store)(bool on);
    void (SoundManager::*apply)(bool on);
};

const AudioSwitch& SoundSwitch();
const AudioSwitch& MusicSwitch();

// Stores `on`, then hands the stored value to the sound manager.
void SetAudioSwitch(const AudioSwitch& audioSwitch, bool on);

}  // namespace game

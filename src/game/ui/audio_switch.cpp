/*
 * Builds each switch once, on first use, as a small table of function pointers; SetAudioSwitch
 * works through that table, so it needs no branch on sound or music.
 */
#include "game/ui/audio_switch.h"

#include "game/audio/sound_manager.h"
#include "game/persistence/game_prefs.h"

namespace game {

const AudioSwitch& SoundSwitch() {
    static const AudioSwitch s{&GamePrefs::SoundEnabled, &GamePrefs::SetSoundEnabled, &SoundManager::SetSoundEnabled};
    return s;
}

const AudioSwitch& MusicSwitch() {
    static const AudioSwitch s{&GamePrefs::MusicEnabled, &GamePrefs::SetMusicEnabled, &SoundManager::SetMusicEnabled};
    return s;
}

void SetAudioSwitch(const AudioSwitch& audioSwitch, bool on) {
    audioSwitch.store(on);
    (SoundManager::Instance().*audioSwitch.apply)(audioSwitch.stored());
}

}  // namespace game

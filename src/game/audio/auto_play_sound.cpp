#include "game/audio/auto_play_sound.h"

#include "engine/audio/audio_source.h"
#include "engine/scene/game_object.h"
#include "game/audio/sound_manager.h"
#include "game/persistence/game_prefs.h"

namespace game {

void AutoPlaySound::Awake() {
    // The audio source is the one on the same object; it must not also play on its own.
    _audio = gameObject().GetComponent<engine::AudioSource>();
    if (!_audio || !_audio->Channel()) return;
    _audio->playOnAwake = false;
    if (!GamePrefs::SoundEnabled()) return;
    _audio->Channel()->SetVolume(SoundManager::Instance().soundVolume);
    _audio->Channel()->Play();
}

}  // namespace game

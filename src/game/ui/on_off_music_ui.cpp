#include "game/ui/on_off_music_ui.h"

#include "engine/scene/game_object.h"
#include "game/audio/sound_manager.h"
#include "game/persistence/game_prefs.h"

namespace game {

void OnOffMusicUI::Start() {
    _isOn = _isMusic ? GamePrefs::MusicEnabled() : GamePrefs::SoundEnabled();
    ShowState();
}

void OnOffMusicUI::OnClick() {
    _isOn = !_isOn;
    if (_isMusic) {
        GamePrefs::SetMusicEnabled(_isOn);
        SoundManager::Instance().SetMusicEnabled(GamePrefs::MusicEnabled());
    } else {
        GamePrefs::SetSoundEnabled(_isOn);
        SoundManager::Instance().SetSoundEnabled(GamePrefs::SoundEnabled());
    }
    ShowState();
}

void OnOffMusicUI::ShowState() {
    if (_stateOn) _stateOn->SetActive(_isOn);
    if (_stateOff) _stateOff->SetActive(!_isOn);
}

}  // namespace game

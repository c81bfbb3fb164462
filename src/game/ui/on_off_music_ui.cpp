/*
 * Reads the stored music or sound switch at start; each click flips the local copy, writes it
 * through SetAudioSwitch and redraws.
 */
#include "game/ui/on_off_music_ui.h"

#include "engine/scene/game_object.h"
#include "game/ui/audio_switch.h"

namespace game {

namespace {
const AudioSwitch& SwitchOf(bool isMusic) { return isMusic ? MusicSwitch() : SoundSwitch(); }
}  // namespace

void OnOffMusicUI::Start() {
    _isOn = SwitchOf(_isMusic).stored();
    ShowState();
}

void OnOffMusicUI::OnClick() {
    _isOn = !_isOn;
    SetAudioSwitch(SwitchOf(_isMusic), _isOn);
    ShowState();
}

void OnOffMusicUI::ShowState() {
    // Either graphic may be null; with both, exactly one is set active.
    if (_stateOn) _stateOn->SetActive(_isOn);
    if (_stateOff) _stateOff->SetActive(!_isOn);
}

}  // namespace game

/*
 * Flips the stored sound switch, hands the new state to the sound manager and redraws the label
 * from the stored value.
 */
#include "game/ui/setting_sound.h"

#include "engine/ui/ui_text.h"
#include "game/audio/sound_manager.h"
#include "game/persistence/game_prefs.h"
#include "game/ui/setting_state_text.h"

namespace game {

void SettingSound::Start() { Show(); }

void SettingSound::Setting() {
    GamePrefs::SetSoundEnabled(!GamePrefs::SoundEnabled());
    // Reads the preference back, so the manager follows what was stored.
    SoundManager::Instance().SetSoundEnabled(GamePrefs::SoundEnabled());
    Show();
}

void SettingSound::Show() {
    const bool on = GamePrefs::SoundEnabled();
    if (_txtStateSound) _txtStateSound->SetText(StateText(on, on ? On : Off));
}

}  // namespace game

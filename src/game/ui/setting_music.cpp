/*
 * Flips the stored music switch, passes the new state to the sound manager and redraws the label
 * from the stored value.
 */
#include "game/ui/setting_music.h"

#include "engine/ui/ui_text.h"
#include "game/audio/sound_manager.h"
#include "game/persistence/game_prefs.h"
#include "game/ui/setting_state_text.h"

namespace game {

void SettingMusic::Start() { Show(); }

void SettingMusic::Setting() {
    GamePrefs::SetMusicEnabled(!GamePrefs::MusicEnabled());
    // Reads the preference back, so the manager follows what was stored.
    SoundManager::Instance().SetMusicEnabled(GamePrefs::MusicEnabled());
    Show();
}

void SettingMusic::Show() {
    const bool on = GamePrefs::MusicEnabled();
    if (_txtStateMusic) _txtStateMusic->SetText(StateText(on, on ? On : Off));
}

}  // namespace game

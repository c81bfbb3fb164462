/*
 * Steps the stored difficulty through _listMode and shows the result, with GamePrefs holding the
 * only copy of the current mode.
 */
#include "game/ui/setting_computer.h"

#include "engine/ui/ui_text.h"
#include "game/persistence/game_prefs.h"

namespace game {

std::string SettingComputer::Name(ComputerMode mode) {
    switch (mode) {
        case ComputerMode::Eazy: return "Eazy";
        case ComputerMode::Normal: return "Normal";
        case ComputerMode::Hard: return "Hard";
    }
    return std::to_string(static_cast<int>(mode));
}

void SettingComputer::Start() { Show(); }

void SettingComputer::Setting() {
    // The stored mode's number serves as its index in _listMode, so enum values and list order
    // must agree. From index 2, next is 3, which wraps to 0.
    int next = static_cast<int>(GamePrefs::ComputerMode()) + 1;
    // A damaged stored value (outside the list) starts the cycle again.
    if (next < 0 || next >= static_cast<int>(_listMode.size())) next = 0;
    GamePrefs::SetComputerMode(_listMode[static_cast<size_t>(next)]);
    Show();
}

void SettingComputer::Show() {
    if (_txtComputerMode) _txtComputerMode->SetText(Name(GamePrefs::ComputerMode()));
}

}  // namespace game

// The reduced-motion switch of the settings popup: on, fights show no camera shake and no hit
// flashes.
#pragma once

#include "game/persistence/game_prefs.h"
#include "game/ui/setting_switch_row.h"

namespace game {

class SettingReducedMotion final : public SettingSwitchRow {
public:
    explicit SettingReducedMotion(engine::UiText* txtState) : SettingSwitchRow(txtState) {}

protected:
    bool Stored() const override { return GamePrefs::ReducedMotion(); }
    void Store(bool on) override { GamePrefs::SetReducedMotion(on); }
};

}  // namespace game

// The difficulty control of the settings popup: each press moves the computer opponent to the
// next difficulty, Eazy → Normal → Hard → Eazy, and the label shows the current one.
#pragma once

#include <array>
#include <string>

#include "engine/scene/component.h"
#include "game/core/enums.h"

namespace engine {
class UiText;
}

namespace game {

class SettingComputer : public engine::Component {
public:
    explicit SettingComputer(engine::UiText* txtComputerMode) : _txtComputerMode(txtComputerMode) {}

    void Setting();
    // "Eazy", "Normal" or "Hard" (a stored value outside them shows its number).
    static std::string Name(ComputerMode mode);

protected:
    void Start() override;

private:
    void Show();

    engine::UiText* _txtComputerMode;
    std::array<ComputerMode, 3> _listMode{ComputerMode::Eazy, ComputerMode::Normal, ComputerMode::Hard};
};

}  // namespace game

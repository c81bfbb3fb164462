// The score display: blue and red scores and the computer difficulty (shown in every mode).
#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/scene/engine.h"
#include "engine/ui/ui_text.h"
#include "game/core/enums.h"

namespace game {

class PreviewScore : public engine::Component {
public:
    void Wire(engine::UiText* txtBlueScore, engine::UiText* txtRedScore, engine::UiText* txtComputerMode) {
        _txtBlueScore = txtBlueScore;
        _txtRedScore = txtRedScore;
        _txtComputerMode = txtComputerMode;
    }

    void UpdateScore(PlayerType type, int score);
    // "Eazy", "Normal" or "Hard".
    static std::string ComputerModeName(ComputerMode mode);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::Ref<engine::UiText> _txtBlueScore;
    engine::Ref<engine::UiText> _txtRedScore;
    engine::Ref<engine::UiText> _txtComputerMode;
    bool _subscribed = false;
};

}  // namespace game

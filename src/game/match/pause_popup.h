// The pause popup. The match freezes (time scale 0) once the popup has opened; controls are
// ignored from the moment the pause button is pressed. Resume thaws it, Restart starts a new
// match on a freshly chosen map with the score as it stands, Home goes to the menu (the time
// scale stays 0 until the menu sets it), and the close cross leaves the match frozen.
#pragma once

#include <string>

#include "game/ui/popup.h"

namespace game {

class ScaleEffectUI;
}  // namespace game
namespace engine {
class UiText;
}  // namespace engine
namespace game {

class PausePopup : public Popup {
public:
    void Wire(ScaleEffectUI* btnResume, ScaleEffectUI* btnRestart, ScaleEffectUI* btnHome) {
        _btnResume = btnResume;
        _btnRestart = btnRestart;
        _btnHome = btnHome;
    }
    void WireNotice(engine::UiText* txtNotice) { _txtNotice = txtNotice; }

    // A line under the buttons saying why the match stopped (a controller went away).
    void SetNotice(const std::string& text);

    void InitPopup() override;
    // Back resumes, like the resume button.
    void OnBack() override { OnResume(); }
    // The three buttons grow in one after another, on real time.
    void OnPlayAnim();
    void OnResume();
    void OnRestart();
    void OnHome();
    void OnClose();

private:
    ScaleEffectUI* _btnResume = nullptr;
    ScaleEffectUI* _btnRestart = nullptr;
    ScaleEffectUI* _btnHome = nullptr;
    engine::UiText* _txtNotice = nullptr;
};

}  // namespace game

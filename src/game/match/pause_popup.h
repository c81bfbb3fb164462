// The pause popup. The match freezes (time scale 0) once the popup has opened; controls are
// ignored from the moment the pause button is pressed. Resume thaws it, Restart starts a new
// match on a freshly chosen map with the score as it stands, Home goes to the menu (the time
// scale stays 0 until the menu sets it), and the close cross leaves the match frozen.
#pragma once

#include <functional>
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

    // An online duel shows this popup on both devices and closes it on both in the same frame:
    // Resume (and back) hand the wish to `askResume` on the device that paused, and do nothing
    // on the other, whose Resume is disabled with a line saying why; the duel then calls
    // Resume on both. Restart, Home, the cross and a tap beside the panel would act on one
    // device alone, so they are hidden or ignored, and Resume moves to the middle under the line.
    void MakeOnline(bool pausedHere, std::function<void()> askResume);
    // Closes the popup and thaws the match (what the Resume button does off line).
    void Resume();

    void InitPopup() override;
    void OnClickPopupBackground() override;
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
    bool _online = false;
    std::function<void()> _askResume;  // online, on the device that paused
};

}  // namespace game

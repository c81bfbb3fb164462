/*
 * Runs the pause popup's choices through the base popup's callbacks. InitPopup sets what happens
 * on showing; Resume, Restart and Home each put their follow-up in OnClosed before starting the
 * close, so it runs once the popup has closed.
 */
#include "game/match/pause_popup.h"

#include "engine/scene/engine.h"
#include "engine/ui/ui_text.h"
#include "game/core/game_manager.h"
#include "game/core/transition_manager.h"
#include "game/ui/scale_effect_ui.h"

namespace game {

void PausePopup::InitPopup() {
    OnShow = [this] {
        engine().time().SetTimeScale(0);
        OnPlayAnim();
    };
    Popup::InitPopup();
}

void PausePopup::SetNotice(const std::string& text) {
    if (_txtNotice) _txtNotice->SetText(text);
}

void PausePopup::OnPlayAnim() {
    // Unscaled because OnShow has just set the time scale to 0, where a scaled sequence would
    // never advance.
    engine::SequenceRef sequence = engine().tweens().Sequence().SetUnscaled().SetLink(Handle());
    for (ScaleEffectUI* button : {_btnResume, _btnRestart, _btnHome})
        if (button) sequence.Append(button->OnPlay());
}

void PausePopup::OnResume() {
    OnClosed = [this] {
        GameManager::IsPause = false;
        engine().time().SetTimeScale(1);
    };
    PlayClosePopup();
}

void PausePopup::OnRestart() {
    // Time runs again during the closing already, whereas OnResume waits until the popup has
    // closed.
    engine().time().SetTimeScale(1);
    OnClosed = [] { TransitionManager::LoadGamePlayScene(); };
    PlayClosePopup();
}

void PausePopup::OnHome() {
    OnClosed = [] { TransitionManager::LoadMainMenuSnece(); };
    PlayClosePopup();
}

void PausePopup::OnClose() { PlayClosePopup(); }

}  // namespace game

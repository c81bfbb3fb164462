/*
 * Freezes the game while the pause popup is up and decides what follows when it closes. Showing it
 * sets the time scale to 0 and grows the buttons; Resume, Restart and Home then store their next
 * step in OnClosed before playing the close animation. After MakeOnline the local ways out are
 * shut, and the Resume button only asks through a callback, so a direct call to Resume() is what
 * closes the popup and restarts time.
 */
#include "game/match/pause_popup.h"

#include "engine/scene/engine.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_text.h"
#include "game/core/game_manager.h"
#include "game/core/transition_manager.h"
#include "game/ui/scale_effect_ui.h"

namespace game {

namespace {

// Online only Resume is left: a shorter panel, the line saying who waits for whom in the middle
// of what lies under the header and Resume just below it, rather than one button at the top
// of an empty panel.
constexpr float kOnlinePanelHeight = 520;
constexpr engine::Vec2 kOnlineNoticeAt{0, 15};
// Resume, 130 high, spans -190 to -60 and the notice, 70 high, spans -20 to 50, so 40 stays free
// between them.
constexpr engine::Vec2 kOnlineResumeAt{0, -125};

void MoveTo(engine::Component* element, engine::Vec2 at) {
    if (engine::UiRect* rect = element ? element->gameObject().GetComponent<engine::UiRect>() : nullptr)
        rect->SetAnchoredPosition(at);
}

}  // namespace

void PausePopup::InitPopup() {
    OnShow = [this] {
        engine().time().SetTimeScale(0);
        OnPlayAnim();
    };
    Popup::InitPopup();
}

// Only the side that paused keeps askResume; on the other side it is null, so OnResume does
// nothing there even apart from the disabled button.
void PausePopup::MakeOnline(bool pausedHere, std::function<void()> askResume) {
    _online = true;
    _askResume = pausedHere ? std::move(askResume) : nullptr;
    for (ScaleEffectUI* button : {_btnRestart, _btnHome})
        if (button) button->gameObject().SetActive(false);
    if (engine::Transform* panel = transform().Find("Panel")) {
        if (engine::Transform* close = panel->Find("Close")) close->gameObject().SetActive(false);
        if (auto* rect = panel->gameObject().GetComponent<engine::UiRect>())
            rect->SetSizeDelta({rect->SizeDelta().x, kOnlinePanelHeight});
    }
    MoveTo(_btnResume, kOnlineResumeAt);
    MoveTo(_txtNotice, kOnlineNoticeAt);
    if (pausedHere) {
        SetNotice("your opponent waits until you resume");
        return;
    }
    if (_btnResume)
        if (auto* resume = _btnResume->gameObject().GetComponent<engine::UiButton>()) resume->SetInteractable(false);
    SetNotice("paused by the opponent");
}

void PausePopup::OnClickPopupBackground() {
    if (!_online) Popup::OnClickPopupBackground();
}

void PausePopup::SetNotice(const std::string& text) {
    if (_txtNotice) _txtNotice->SetText(text);
}

void PausePopup::OnPlayAnim() {
    // Unscaled, because OnShow has just set the time scale to 0 and a scaled tween would never
    // advance. Append plays the buttons one after another.
    engine::SequenceRef sequence = engine().tweens().Sequence().SetUnscaled().SetLink(Handle());
    for (ScaleEffectUI* button : {_btnResume, _btnRestart, _btnHome})
        if (button) sequence.Append(button->OnPlay());
}

void PausePopup::OnResume() {
    if (!_online) {
        Resume();
    } else if (_askResume) {
        _askResume();
    }
}

void PausePopup::Resume() {
    // Time restarts in OnClosed, not here, so the round stays frozen until the popup has closed.
    OnClosed = [this] {
        GameManager::IsPause = false;
        engine().time().SetTimeScale(1);
    };
    PlayClosePopup();
}

void PausePopup::OnRestart() {
    if (_online) return;
    engine().time().SetTimeScale(1);
    OnClosed = [] { TransitionManager::LoadGamePlayScene(); };
    PlayClosePopup();
}

void PausePopup::OnHome() {
    if (_online) return;
    OnClosed = [] { TransitionManager::LoadMainMenuSnece(); };
    PlayClosePopup();
}

void PausePopup::OnClose() {
    if (!_online) PlayClosePopup();
}

}  // namespace game

#include "game/ui/online_join_popup.h"

#include <cmath>

#include "engine/input/input.h"
#include "engine/scene/engine.h"
#include "engine/ui/ui_navigator.h"
#include "engine/ui/ui_text.h"
#include "game/audio/sound_manager.h"
#include "game/online/online_match_starter.h"
#include "game/online/peer_address.h"

namespace game {

using online::OnlineMatchStarter;

void OnlineJoinPopup::Start() {
    engine().input().SetTextInputWanted(true);
    Say(kHint);
    ShowField();
}

void OnlineJoinPopup::OnDestroy() {
    engine().input().SetTextInputWanted(false);
    OnlineMatchStarter::Of(engine()).Cancel();
}

void OnlineJoinPopup::Update() {
    Type();
    const engine::Input& input = engine().input();
    // Enter is the field's own "go" while no control shows the focus (then it presses that one).
    if (input.GetKeyDown(engine::Key::Enter) && !_focusShown) OnJoin();
    if (!_joining) return;
    const OnlineMatchStarter& starter = OnlineMatchStarter::Of(engine());
    switch (starter.GetStatus()) {
        case OnlineMatchStarter::Status::Failed:
            _joining = false;
            Say("Could not join: " + starter.Error() + ".");
            break;
        case OnlineMatchStarter::Status::Playing: Say(kStarting); break;
        default: break;
    }
}

void OnlineJoinPopup::LateUpdate() { _focusShown = engine().GetSubsystem<engine::UiNavigator>().Focused() != nullptr; }

void OnlineJoinPopup::Type() {
    const engine::Input& input = engine().input();
    bool changed = false;
    for (char c : input.TypedText()) {
        // Addresses are plain ASCII; anything else (or a pasted newline) is not part of one.
        if (c < 0x20 || c > 0x7E || _address.size() >= kMaxAddressChars) continue;
        _address += c;
        changed = true;
    }
    if (input.GetKeyDown(engine::Key::Backspace) && !_address.empty()) {
        _address.pop_back();
        changed = true;
    }
    _caretClock += engine().time().UnscaledDeltaTime();
    if (changed) _caretClock = 0;  // the caret stays lit while typing
    ShowField();
}

void OnlineJoinPopup::ShowField() {
    // A caret blinking at the end; a space keeps the text from jumping when it is off.
    const bool caretOn = std::fmod(_caretClock, 1.0f) < 0.6f;
    std::string shown = _address + (caretOn ? "|" : " ");
    if (shown == _fieldText) return;
    _fieldText = std::move(shown);
    if (_field) _field->SetText(_fieldText);
}

void OnlineJoinPopup::Say(const std::string& text) {
    _messageText = text;
    if (_message) _message->SetText(text);
}

void OnlineJoinPopup::OnJoin() {
    if (_joining || IsClosing()) return;
    SoundManager::PlaySound(SoundID::Button);
    const online::TypedAddress address = online::ReadTypedAddress(_address, online::kDefaultPort);
    if (!address.error.empty()) {
        Say(address.error);
        return;
    }
    _joining = true;
    Say(kConnecting);
    OnlineMatchStarter::Of(engine()).Join(address.host, address.port);
}

void OnlineJoinPopup::OnCancelJoin() {
    SoundManager::PlaySound(SoundID::Button);
    OnlineMatchStarter::Of(engine()).Cancel();
    PlayClosePopup();
}

}  // namespace game

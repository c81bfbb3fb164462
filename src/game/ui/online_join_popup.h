// Joining a friend's online duel from the menu: an address field the player types or pastes
// into (the system's text input is on while the popup is open; on a phone that is the
// on-screen keyboard), JOIN, and a message line that says what went wrong: an address that
// cannot be one, a friend's game that does not answer, or another build. Enter joins too.
#pragma once

#include <string>

#include "game/ui/popup.h"

namespace engine {
class UiText;
}

namespace game {

class OnlineJoinPopup : public Popup {
public:
    static constexpr size_t kMaxAddressChars = 64;
    static constexpr const char* kHint = "Type the address your friend's game shows.";
    static constexpr const char* kConnecting = "Connecting\xE2\x80\xA6";
    static constexpr const char* kStarting = "Connected: the duel starts!";

    // Designer wiring.
    void Wire(engine::UiText* field, engine::UiText* message) {
        _field = field;
        _message = message;
    }
    // Bound to JOIN: checks the address, then asks the friend's game.
    void OnJoin();
    // Bound to CANCEL and the close control: stops trying.
    void OnCancelJoin();
    void OnBack() override { OnCancelJoin(); }

    const std::string& Address() const { return _address; }
    const std::string& Message() const { return _messageText; }

protected:
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void Type();
    void ShowField();
    void Say(const std::string& text);

    engine::UiText* _field = nullptr;
    engine::UiText* _message = nullptr;
    std::string _address, _fieldText, _messageText;
    bool _joining = false;
    bool _focusShown = false;  // the keyboard focus was on screen last frame
    float _caretClock = 0;
};

}  // namespace game

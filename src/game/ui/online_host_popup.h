// Hosting an online duel from the menu: hosts on the default port as it opens, shows this
// device's addresses for the friend to type in and how the wait goes. Cancel (or back) stops
// hosting and frees the port. Once a friend's game has agreed, the duel starts by itself.
#pragma once

#include <string>

#include "game/ui/popup.h"

namespace engine {
class UiText;
}

namespace game {

class OnlineHostPopup : public Popup {
public:
    static constexpr const char* kWaiting = "Waiting for a friend\xE2\x80\xA6";
    static constexpr const char* kConnecting = "A friend is connecting\xE2\x80\xA6";
    static constexpr const char* kStarting = "Your friend is here: the duel starts!";
    static constexpr const char* kNoNetwork = "No network here: connect this device to Wi-Fi first.";

    // Designer wiring.
    void Wire(engine::UiText* addresses, engine::UiText* status) {
        _addresses = addresses;
        _status = status;
    }
    // Bound to CANCEL and the close control.
    void OnCancelHosting();
    void OnBack() override { OnCancelHosting(); }

    // What the popup shows now.
    const std::string& AddressText() const { return _addressText; }
    const std::string& StatusText() const { return _statusText; }

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Show(engine::UiText* label, std::string& shown, const std::string& text);

    engine::UiText* _addresses = nullptr;
    engine::UiText* _status = nullptr;
    std::string _addressText, _statusText;
};

}  // namespace game

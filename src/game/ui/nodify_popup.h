// The smallest popup: a message and an exit control.
#pragma once

#include <string>

#include "game/ui/popup.h"

namespace engine {
class UiText;
}

namespace game {

class NodifyPopup : public Popup {
public:
    // Designer wiring.
    void Wire(engine::UiText* txtMessage) { _txtMessage = txtMessage; }

    void SetMessage(const std::string& message);
    // Bound to the exit control: the growing close.
    void OnExit();

private:
    engine::UiText* _txtMessage = nullptr;
};

}  // namespace game

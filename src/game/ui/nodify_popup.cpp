/*
 * Shows a caller's message and closes with the growing close on exit.
 */
#include "game/ui/nodify_popup.h"

#include "engine/ui/ui_text.h"

namespace game {

void NodifyPopup::SetMessage(const std::string& message) {
    if (_txtMessage) _txtMessage->SetText(message);
}

void NodifyPopup::OnExit() { PlayClosePopup(); }

}  // namespace game

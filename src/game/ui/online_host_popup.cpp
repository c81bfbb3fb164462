/*
 * Hosts a duel while the popup is open and mirrors the match starter's progress in two labels.
 * Start begins hosting and lists the addresses; Update then polls the status and hands a matching
 * line to Show. Cancelling and destruction both end in the starter's Cancel.
 */
#include "game/ui/online_host_popup.h"

#include "engine/net/net_link.h"
#include "engine/ui/ui_text.h"
#include "game/audio/sound_manager.h"
#include "game/online/online_match_starter.h"

namespace game {

using online::OnlineMatchStarter;

void OnlineHostPopup::Start() {
    OnlineMatchStarter& starter = OnlineMatchStarter::Of(engine());
    starter.Host(starter.HostPort());
    std::string lines;
    for (const std::string& address : engine::net::LocalIpv4Addresses())
        lines += (lines.empty() ? "" : "\n") + address + ":" + std::to_string(starter.HostPort());
    Show(_addresses, _addressText, lines.empty() ? kNoNetwork : lines);
    // Fills the status line at once instead of leaving it for the next update.
    Update();
}

void OnlineHostPopup::Update() {
    const OnlineMatchStarter& starter = OnlineMatchStarter::Of(engine());
    switch (starter.GetStatus()) {
        case OnlineMatchStarter::Status::WaitingForFriend: Show(_status, _statusText, kWaiting); break;
        case OnlineMatchStarter::Status::Connecting: Show(_status, _statusText, kConnecting); break;
        case OnlineMatchStarter::Status::Failed:
            Show(_status, _statusText, "Could not host: " + starter.Error());
            break;
        case OnlineMatchStarter::Status::Playing: Show(_status, _statusText, kStarting); break;
        // Keeps the last line on screen.
        case OnlineMatchStarter::Status::Idle: break;
    }
}

void OnlineHostPopup::Show(engine::UiText* label, std::string& shown, const std::string& text) {
    // Update asks every time it runs, so the label is touched only when the text differs.
    if (shown == text) return;
    shown = text;
    if (label) label->SetText(text);
}

// Stops hosting before the popup closes; OnDestroy calls Cancel again later, so a repeated call
// must stay harmless.
void OnlineHostPopup::OnCancelHosting() {
    SoundManager::PlaySound(SoundID::Button);
    OnlineMatchStarter::Of(engine()).Cancel();
    PlayClosePopup();
}

void OnlineHostPopup::OnDestroy() {
    // Closed any other way (the menu left): a wait nobody sees is no wait at all.
    OnlineMatchStarter::Of(engine()).Cancel();
}

}  // namespace game

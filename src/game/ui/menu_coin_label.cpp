/*
 * Keeps a coin counter current: Awake subscribes and then shows the present balance by calling the
 * handler itself, and OnDestroy unsubscribes so the event holds no destroyed label.
 */
#include "game/ui/menu_coin_label.h"

#include <string>

#include "engine/ui/ui_text.h"
#include "game/core/event_handler.h"
#include "game/persistence/user_data_helper.h"

namespace game {

void MenuCoinLabel::Awake() {
    EventHandler::onCoinChanged.Subscribe(this, &MenuCoinLabel::OnCoinChanged);
    OnCoinChanged(UserDataHelper::UserData().Coin());
}

void MenuCoinLabel::OnDestroy() { EventHandler::onCoinChanged.Unsubscribe(this, &MenuCoinLabel::OnCoinChanged); }

void MenuCoinLabel::OnCoinChanged(int coin) {
    if (_txtCoin) _txtCoin->SetText(std::to_string(coin));
}

}  // namespace game

/*
 * Keeps a coin label in step with the saved balance by listening to the coin-changed event from
 * Start until OnDestroy.
 */
#include "game/shop/coin_info_ui.h"

#include <string>

#include "engine/tween/transform_tweens.h"
#include "engine/ui/ui_text.h"
#include "game/core/event_handler.h"
#include "game/persistence/user_data_helper.h"

namespace game {

void CoinInfoUI::Start() {
    // Called before subscribing, so the saved balance takes the first-value path and appears
    // without a pulse.
    OnCoinChanged(UserDataHelper::UserData().Coin());
    EventHandler::onCoinChanged.Subscribe(this, &CoinInfoUI::OnCoinChanged);
    _subscribed = true;
}

void CoinInfoUI::OnDestroy() {
    if (_subscribed) EventHandler::onCoinChanged.Unsubscribe(this, &CoinInfoUI::OnCoinChanged);
}

void CoinInfoUI::OnCoinChanged(int coin) {
    // Restores normal size in case an earlier pulse left the counter part-way enlarged.
    transform().SetLocalScale({1, 1, 1});
    if (!_isInit) {
        if (_txtCoin) _txtCoin->SetText(std::to_string(coin));
        _isInit = true;
        return;
    }
    // Each change starts its own pulse; whichever ends last writes its balance, the latest.
    engine::TweenScale(engine().tweens(), transform(), {kPulseScale, kPulseScale, kPulseScale}, kPulseSeconds)
        .OnComplete([self = engine::Ref<CoinInfoUI>(this), coin] {
            // The counter can be destroyed before the pulse ends; the Ref then gives null and
            // nothing is written.
            CoinInfoUI* counter = self.Get();
            if (!counter) return;
            if (counter->_txtCoin) counter->_txtCoin->SetText(std::to_string(coin));
            counter->transform().SetLocalScale({1, 1, 1});
        });
}

}  // namespace game

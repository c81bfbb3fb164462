// The base of every shop item view: name, icon, lock icon and card background, the item's
// state, and the two rewarded-video actions.
//
// The video actions hold handles, never pointers: the reward arrives later, and whatever the
// player earned (an unlock, coins) is applied even if the shop has gone by then; only the
// display part is skipped.
#pragma once

#include <functional>

#include "engine/scene/component.h"
#include "game/shop/item_shop_state.h"

namespace engine {
class GameObject;
class UiImage;
class UiText;
}  // namespace engine

namespace game {

class ItemShopUI : public engine::Component {
public:
    // Coins a bonus video pays.
    static constexpr int CoinVideoBonus = 1000;

    struct Wiring {
        engine::UiText* txtName = nullptr;
        engine::UiImage* icon = nullptr;
        engine::GameObject* lockIcon = nullptr;
        engine::UiImage* background = nullptr;
    };
    void Wire(const Wiring& w) { _w = w; }
    const Wiring& Wired() const { return _w; }

    ItemShopState State() const { return _state; }

    // Set the state and the look: lock icon shown only when locked, the BgUsing card only
    // when in use (BgLock otherwise).
    virtual void OnLock();
    virtual void OnUnlock();
    virtual void OnUsing();
    // Nothing in the base.
    virtual void OnBuyOrUpgrade(std::function<void()> callback);

    // Asks for a rewarded video; when it is watched, OnUnlock() then `callback` (if this item
    // still exists), or the unlock alone is written into the saved progress. An item already
    // owned by then changes nothing. No coins are charged.
    void OnWatchVideoUnlock(std::function<void()> callback);
    // Asks for a rewarded video; when it is watched, 1000 coins, then `callback` if this item
    // still exists.
    void OnWatchVideoBonusCoin(std::function<void()> callback);

protected:
    void SetState(ItemShopState state) { _state = state; }
    void ApplyLook(ItemShopState state);
    // The unlock written straight into the saved progress, for a reward that arrives after
    // the shop has gone; captures values only.
    virtual std::function<void()> SavedUnlock() const = 0;

private:
    Wiring _w;
    ItemShopState _state = ItemShopState::Lock;
};

}  // namespace game

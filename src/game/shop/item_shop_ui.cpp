/*
 * Keeps an item's state and look in step by sending lock, unlock and use through ApplyLook, and
 * grants rewards when a video has been watched.
 */
#include "game/shop/item_shop_ui.h"

#include "engine/scene/engine.h"
#include "engine/ui/ui_image.h"
#include "game/ads/video_reward_request.h"
#include "game/catalogue/sprite_lookup.h"
#include "game/catalogue/sprites_factory.h"
#include "game/persistence/user_data_helper.h"

namespace game {

void ItemShopUI::ApplyLook(ItemShopState state) {
    _state = state;
    if (_w.lockIcon) _w.lockIcon->SetActive(IsLock(state));
    const SpritesFactory* sprites = SpritesFactory::Instance();
    if (_w.background && sprites)
        _w.background->SetSprite(GameSprite(IsUsing(state) ? sprites->BgUsing() : sprites->BgLock()));
}

void ItemShopUI::OnLock() { ApplyLook(ItemShopState::Lock); }
void ItemShopUI::OnUnlock() { ApplyLook(ItemShopState::Unlock); }
void ItemShopUI::OnUsing() { ApplyLook(ItemShopState::Using); }
void ItemShopUI::OnBuyOrUpgrade(std::function<void()>) {}

void ItemShopUI::OnWatchVideoUnlock(std::function<void()> callback) {
    // SavedUnlock() is called now, while the item exists: the reward may come when there is no
    // item left to ask.
    ShowRewardedVideo([self = engine::Ref<ItemShopUI>(this), saved = SavedUnlock(), callback = std::move(callback)] {
        ItemShopUI* item = self.Get();
        if (!item) {
            saved();
            return;
        }
        // Bought with coins while the video played: nothing more to give.
        if (!IsLock(item->State())) return;
        // A virtual call, so a derived item's own unlocking runs before the callback and the
        // callback finds the new state.
        item->OnUnlock();
        if (callback) callback();
    });
}

void ItemShopUI::OnWatchVideoBonusCoin(std::function<void()> callback) {
    ShowRewardedVideo([self = engine::Ref<ItemShopUI>(this), callback = std::move(callback)] {
        game::UserData& user = UserDataHelper::UserData();
        // The balance is read when the reward arrives, so coins spent or earned during the video
        // are kept.
        user.SetCoin(user.Coin() + CoinVideoBonus);
        if (self && callback) callback();
    });
}

}  // namespace game

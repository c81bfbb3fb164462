// A chest on the chest page: opened by watching a video (unlock type WatchVideo) or for 1000
// coins (every other unlock type); either way the reward popup pays its reward.
#pragma once

#include "game/core/enums.h"
#include "game/rewards/reward_data.h"
#include "game/shop/item_shop_ui.h"

namespace game {

class ItemChessUI : public ItemShopUI {
public:
    // What a chest costs when it is not opened by video.
    static constexpr int kPrice = 1000;

    ItemChessUI(const RewardData& reward, UnlockByType unlockType) : _reward(reward), _unlockType(unlockType) {}

    const RewardData& Reward() const { return _reward; }
    UnlockByType UnlockType() const { return _unlockType; }

    // Bound to the chest's button.
    void OnOpenChess();

protected:
    std::function<void()> SavedUnlock() const override {
        return [] {};
    }

private:
    RewardData _reward;
    UnlockByType _unlockType;
};

}  // namespace game

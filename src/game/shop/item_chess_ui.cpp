#include "game/shop/item_chess_ui.h"

#include "game/ads/video_reward_request.h"
#include "game/persistence/user_data_helper.h"
#include "game/rewards/reward_popup.h"

namespace game {

void ItemChessUI::OnOpenChess() {
    if (IsWatchVideo(_unlockType)) {
        // A copy of the reward: the chest may be gone when the video ends.
        ShowRewardedVideo([reward = _reward] { RewardPopup::Open(reward, RewardPopup::kTitleYouGot); });
        return;
    }
    game::UserData& user = UserDataHelper::UserData();
    if (user.Coin() < kPrice) return;
    UserDataHelper::SaveBatch oneSave;
    // The popup credits the reward first, then the price is taken.
    RewardPopup::Open(_reward, RewardPopup::kTitleYouGot);
    user.SetCoin(user.Coin() - kPrice);
}

}  // namespace game

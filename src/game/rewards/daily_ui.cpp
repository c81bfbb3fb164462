/*
 * Decides once, when a tile starts, whether it is collected, due or still locked, and pays the due
 * one on request. Start compares the tile's DayValue with the stored Day and sets _isCanCollect,
 * without which OnCollect does nothing. OnCollect stores the time and moves the stored Day on, and
 * only then opens the reward popup.
 */
#include "game/rewards/daily_ui.h"

#include <memory>

#include "engine/scene/engine.h"
#include "engine/tween/transform_tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_image.h"
#include "game/catalogue/sprite_lookup.h"
#include "game/persistence/user_data_helper.h"
#include "game/rewards/daily_reward_popup.h"
#include "game/rewards/reward_popup.h"
#include "game/rewards/time_helper.h"
#include "game/ui/popup_helper.h"

namespace game {

void DailyUI::Start() {
    const DailyRewardData& daily = *UserDataHelper::UserData().DailyReward();
    // A clock set back before the last collection collects nothing until it passes it again.
    const bool clockSane = TimeHelper::CurrentTime() >= TimeHelper::ReadOldDaily().time;
    // IsShow must be set too: after a collection the record names the next tile with IsShow false,
    // so that tile stays locked until the flag is set.
    if (_config.DayValue() == daily.Day() && daily.IsShow() && clockSane) {
        if (_w.iconLock) _w.iconLock->SetActive(false);
        if (_w.card) _w.card->SetSprite(GameSprite(kCollectableCard));
        if (_w.iconGift) {
            _tween = engine::TweenScale(engine().tweens(), _w.iconGift->transform(), {1.1f, 1.1f, 1.1f}, 0.5f)
                         .SetEase(engine::Ease::OutBack)
                         .SetLoops(-1, engine::LoopType::Yoyo);
        }
        _isCanCollect = true;
    } else if (_config.DayValue() < daily.Day()) {
        if (_w.iconCollected) _w.iconCollected->SetActive(true);
        if (_w.iconLock) _w.iconLock->SetActive(false);
    }
}

void DailyUI::OnCollect() {
    if (!_isCanCollect) return;
    // The pulse loops without end, so it is stopped before the scale is reset; otherwise its next
    // step would overwrite the reset.
    _tween.Kill();
    if (_w.iconGift) _w.iconGift->transform().SetLocalScale({1, 1, 1});
    TimeHelper::SetOldDaily(TimeHelper::CurrentTime());
    game::UserData& data = UserDataHelper::UserData();
    // Collecting tile 3 stores Day 4 with IsShow false, so on the next opening tile 3 shows as
    // collected.
    data.SetDailyReward(std::make_shared<DailyRewardData>(0, data.DailyReward()->Day() + 1, false));
    if (_w.iconCollected) _w.iconCollected->SetActive(true);
    if (_w.iconLock) _w.iconLock->SetActive(false);
    if (_w.card) _w.card->SetSprite(GameSprite(kCard));
    // Above everything of the menu; a screen without a main canvas takes it beside the calendar.
    engine::Transform* parent = nullptr;
    if (engine::Canvas* canvas = PopupHelper::MainCanvas.Get()) parent = &canvas->transform();
    else if (_w.popup) parent = _w.popup->transform().Parent();
    if (parent) RewardPopup::Open(*parent, _config.GetRewardData(), RewardPopup::kTitleYouGot);
    else RewardPopup::Open(_config.GetRewardData(), RewardPopup::kTitleYouGot);
    if (_w.popup) _w.popup->PlayClosePopup2();
    _isCanCollect = false;
}

}  // namespace game

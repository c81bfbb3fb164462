/*
 * Plays the calendar's entrance and passes the collect press to the tiles, which decide for
 * themselves whether they pay, before the popup closes.
 */
#include "game/rewards/daily_reward_popup.h"

#include "engine/scene/engine.h"
#include "game/rewards/daily_ui.h"
#include "game/ui/scale_effect_ui.h"

namespace game {

void DailyRewardPopup::InitPopup() {
    OnShow = [this] { PlayElements(); };
    Popup::InitPopup();
}

void DailyRewardPopup::PlayElements() {
    engine::SequenceRef sequence = engine().tweens().Sequence().SetLink(Handle());
    for (ScaleEffectUI* effect : _scaleEffects)
        if (effect) sequence.Append(effect->OnPlay());
    // Null effects are skipped, but the second's pause is still appended; without _btnOK the
    // sequence ends with that pause.
    sequence.AppendInterval(1.0f);
    if (!_btnOK) return;
    sequence.Append(_btnOK->OnPlay());
    sequence.OnComplete([button = _btnOK] { button->OnPlay(); });
}

void DailyRewardPopup::OnCollect() {
    for (DailyUI* tile : _dailyUIs)
        if (tile) tile->OnCollect();
    // This popup, whichever the helper names: a second calendar may have opened since.
    PlayClosePopup2();
}

void DailyRewardPopup::OnClose() { PlayClosePopup2(); }

}  // namespace game

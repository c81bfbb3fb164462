/*
 * Plays the growth of the two answer buttons in turn once OnShow runs, then settles the answer.
 * Yes and No store the rated flag, which RatingOffer checks before it opens the prompt. Later and
 * exit reset the match count instead and leave the flag alone.
 */
#include "game/ui/rate_popup.h"

#include "engine/scene/engine.h"
#include "engine/services/services.h"
#include "engine/tween/tween.h"
#include "game/core/configs.h"
#include "game/core/game_manager.h"
#include "game/persistence/game_prefs.h"
#include "game/ui/scale_effect_ui.h"

namespace game {

void RatePopup::InitPopup() {
    OnShow = [this] { InitAnim(); };
    Popup::InitPopup();
}

void RatePopup::InitAnim() {
    engine().services().analytics->DesignEvent("Rate Show");
    engine::SequenceRef sequence = engine().tweens().Sequence().SetUnscaled().SetLink(Handle());
    if (_yes) sequence.Append(_yes->OnPlay());
    // Counted from the end of the Yes growth: at the default 0.25 s, No starts at 1.75 s.
    sequence.AppendInterval(kNoDelay);
    if (_no) sequence.Append(_no->OnPlay());
}

void RatePopup::OnYes() {
    engine().services().links->Open(Configs::GetAppUrl());
    GamePrefs::SetIsRated(true);
    engine().services().analytics->DesignEvent("Rate Yes");
    PlayClosePopup2();
}

void RatePopup::OnNo() {
    GamePrefs::SetIsRated(true);
    engine().services().analytics->DesignEvent("Rate No");
    PlayClosePopup2();
}

void RatePopup::OnLate() {
    GameManager::ResetCountShowRate();
    PlayClosePopup2();
}

void RatePopup::OnExit() { OnLate(); }

}  // namespace game

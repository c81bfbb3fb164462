/*
 * Answers a score event with a banner in the scoring side's colour. Prepare leaves one inactive
 * banner per side in a two-slot array, blue at 0 and red at 1. OnScore empties the side's slot and
 * activates what it held, so a side's second point builds its banner on the spot unless Prepare
 * has run again.
 */
#include "game/match/score_banner.h"

#include "engine/scene/engine.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_text.h"
#include "game/catalogue/sprite_lookup.h"
#include "game/core/event_handler.h"
#include "game/match/fighting_ui.h"
#include "game/ui/popup_text_warm_up.h"
#include "game/ui/ui_builder.h"

namespace game {

void ScoreBanner::OnEnable() { EventHandler::onChangeScore.Subscribe(this, &ScoreBanner::OnScore); }

void ScoreBanner::Prepare() {
    for (bool blue : {true, false}) {
        engine::GameObject& banner = Build(blue);
        WarmUpTexts(banner);
        _prepared[blue ? 0 : 1] = banner.Handle();
    }
}

void ScoreBanner::OnDisable() { EventHandler::onChangeScore.Unsubscribe(this, &ScoreBanner::OnScore); }

engine::GameObject& ScoreBanner::Build(bool blue) {
    // Above the fighters and under the score, clear of the controls.
    engine::GameObject& banner = ui::MakeRect(transform(), "ScoreBanner", {{0.5f, 0.62f}, {900, 170}, {}});
    // Switched off before the components go on, so FightingUI cannot start until OnScore activates
    // the finished banner.
    banner.SetActive(false);
    banner.AddComponent<engine::UiImage>(GameSprite(blue ? "ui/button_blue" : "ui/button_red")).SetRaycastTarget(false);
    engine::UiText& label =
        ui::MakeText(banner.transform(), "Label", blue ? BlueText : RedText, {{0.5f, 0.55f}, {840, 130}, {}}, 96);
    label.SetRaycastTarget(false);
    label.SetBestFit(true, 40);
    banner.transform().SetLocalScale({0.2f, 0.2f, 1});
    banner.AddComponent<FightingUI>();
    return banner;
}

void ScoreBanner::OnScore(PlayerType side, int) {
    const bool blue = IsPlayer1(side);
    engine::ObjectHandle& prepared = _prepared[blue ? 0 : 1];
    engine::GameObject* banner = engine().Resolve(prepared);
    // Cleared before use, so no later point picks up a banner already shown; a handle that
    // resolves to nothing leads to Build below.
    prepared = {};
    if (!banner) banner = &Build(blue);
    // On top of everything shown since it was built, as a banner made now would be.
    banner->transform().SetAsLastSibling();
    banner->SetActive(true);
}

}  // namespace game

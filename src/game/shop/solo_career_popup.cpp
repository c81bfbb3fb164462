/*
 * Sets up the career screen from the saved stage data and sends its buttons to other scenes or the
 * settings popup. Start fixes the current competitor first, because OnNextStep saves that number
 * and scrolls the ladder to it.
 */
#include "game/shop/solo_career_popup.h"

#include <string>

#include "engine/ui/ui_text.h"
#include "game/audio/sound_manager.h"
#include "game/core/manager.h"
#include "game/core/transition_manager.h"
#include "game/match/score_helper.h"
#include "game/persistence/user_data_helper.h"
#include "game/rewards/reward_popup.h"
#include "game/shop/competitor_config.h"
#include "game/shop/competitor_content_ui.h"
#include "game/shop/player_info_carrer_ui.h"
#include "game/ui/popup_helper.h"

namespace game {

void SoloCareerPopup::Start() {
    StageData& stage = UserDataHelper::UserData().StageData();
    // Brings a saved number that is out of range back to a valid rung; OnNextStep then writes the
    // corrected one to the save.
    _currentCompetitor = ClampCompetitorID(stage.ComprtitorID());
    Manager::Instance().SetSceneType(SceneType::Career);
    if (_w.txtStage) _w.txtStage->SetText("STAGE " + std::to_string(stage.ID()));
    ScoreHelper::OnReset();
    // Must follow the clamp above, or the field's initial 0 would overwrite the saved competitor.
    OnNextStep();
    if (_w.playerInfo) _w.playerInfo->Init();
    if (stage.IsNewUnlock()) {
        engine::Transform* parent = transform().Parent();
        // Opens beside this object under its parent, or under the object itself when it has no
        // parent.
        RewardPopup::Open(parent ? *parent : transform(), _w.stageReward, kStageCompleteTitle);
        // Clearing the flag keeps the same reward from opening again the next time the screen
        // starts.
        stage.SetIsNewUnlock(false);
    }
}

void SoloCareerPopup::OnNextStep() {
    UserDataHelper::UserData().StageData().SetComprtitorID(_currentCompetitor);
    if (_w.content) _w.content->SetPositionByID(_currentCompetitor, _w.distance);
}

void SoloCareerPopup::OnGamePlay() {
    SoundManager::PlaySound(SoundID::Button);
    TransitionManager::LoadGamePlayScene();
}

void SoloCareerPopup::OnShop() {
    SoundManager::PlaySound(SoundID::Button);
    TransitionManager::LoadShopScene();
}

void SoloCareerPopup::OnMainMenu() {
    SoundManager::PlaySound(SoundID::Button);
    TransitionManager::LoadMainMenuSnece();
}

void SoloCareerPopup::OnSettingPopup() {
    engine::Transform* parent = transform().Parent();
    PopupHelper::CreateSettingPopup(parent ? *parent : transform());
}

}  // namespace game

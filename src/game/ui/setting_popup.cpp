/*
 * Chains the buttons' growth into one sequence when the popup shows, and handles the rating,
 * controls and close presses.
 */
#include "game/ui/setting_popup.h"

#include "engine/scene/engine.h"
#include "engine/services/services.h"
#include "engine/tween/tween.h"
#include "game/audio/sound_manager.h"
#include "game/core/configs.h"
#include "game/ui/popup_helper.h"
#include "game/ui/scale_effect_ui.h"

namespace game {

void SettingPopup::InitPopup() {
    OnShow = [this] { InitAnim(); };
    Popup::InitPopup();
}

void SettingPopup::InitAnim() {
    // Scaled time, unlike the rating prompt: settings only open from the menu, which runs
    // at normal speed.
    engine::SequenceRef sequence = engine().tweens().Sequence().SetLink(Handle());
    // List order is the order of appearance, each growth starting as the one before ends: five at
    // the default 0.25 s take 1.25 s. A null entry leaves no gap.
    for (ScaleEffectUI* effect : {_btnMusic, _btnSound, _btnLanguage, _btnRate, _btnExit})
        if (effect) sequence.Append(effect->OnPlay());
}

void SettingPopup::OnRate() { engine().services().links->Open(Configs::URL_ANDROID); }

void SettingPopup::OnControls() {
    SoundManager::PlaySound(SoundID::Button);
    // Created beside this popup, under the same parent; without a parent the press only clicks.
    if (engine::Transform* parent = transform().Parent()) PopupHelper::CreateControlsPopup(*parent);
}

void SettingPopup::BtnClose() {
    SoundManager::PlaySound(SoundID::Button);
    PlayClosePopup();
}

}  // namespace game

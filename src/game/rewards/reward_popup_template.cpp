// The reward popup of the catalogue: a heading, the reward icon over its glow, the amount and
// an OK control.
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_text.h"
#include "engine/ui/ui_world_view.h"
#include "game/audio/button_audio.h"
#include "game/catalogue/game_content.h"
#include "game/rewards/reward_popup.h"
#include "game/ui/popup_layout.h"
#include "game/ui/scale_effect_ui.h"

namespace game {
namespace {

constexpr float kBackgroundAlpha = 0.8f;
constexpr engine::Vec2 kPanelSize{900, 680};
// Shared by the glow and the icon, so that both keep the same centre.
constexpr engine::Vec2 kIconAt{0, 40};

// The component's address goes into the Wiring, from which RewardPopup::OnShowed plays it.
ScaleEffectUI& PopIn(engine::GameObject& element) {
    return element.AddComponent<ScaleEffectUI>(
        ScaleEffectUI::Settings{.scale = {1, 1, 1}, .duration = 0.3f, .ease = engine::Ease::OutBack});
}

void BuildRewardPopup(engine::GameObject& root) {
    auto& popup = root.AddComponent<RewardPopup>();
    popup.SetBackgroundAlpha(kBackgroundAlpha);
    engine::UiImage& panel = ui::MakePopupPanel(root, RewardPopup::kTitleYouGot, kPanelSize);
    engine::Transform& p = panel.transform();
    // Looked up by name; if there is none, txtName stays null and SetName does nothing, so the
    // popup still works without its own heading text.
    engine::Transform* title = p.Find("Title");

    // The glow turns behind the icon; the panel's rectangle does not cut it.
    engine::GameObject& fx = ui::MakeRect(p, "Fx", {{0.5f, 0.5f}, {10, 10}, kIconAt});
    auto& fxView = fx.AddComponent<engine::UiWorldView>();
    fxView.SetClips(false);

    engine::UiImage& icon = ui::MakeImage(p, "RewardItem", "ui/coin_stack", {{0.5f, 0.5f}, {260, 260}, kIconAt});
    icon.SetRaycastTarget(false);
    // A child of the icon, so it pops in with it. The "0" stands until SetReward writes the drawn
    // amount.
    engine::UiText& amount = ui::MakeText(icon.transform(), "Coin", "0", {{0.5f, 0.0f}, {600, 100}, {0, -36}}, 92,
                                          engine::TextAlign::MiddleCenter, ui::kGold);
    // The handler holds a plain pointer to the popup, so the control must not outlive it; both are
    // built under the same root.
    engine::UiButton& ok = ui::MakeZoomButton(p, "Ok", "ui/button_green", "OK", {{0.5f, 0.0f}, {320, 112}, {0, 80}},
                                              [s = &popup] { s->OnClose(); });
    ok.gameObject().AddComponent<ButtonAudio>();

    // The parts must exist by now, as the popup keeps only pointers to them.
    popup.Wire({.rewardItem = &PopIn(icon.gameObject()),
                .btnOk = &PopIn(ok.gameObject()),
                .txtCoin = &amount,
                .txtName = title ? title->gameObject().GetComponent<engine::UiText>() : nullptr,
                .fxView = &fxView});
}

}  // namespace

// Stores the name and the builder; nothing is built here.
void AuthorRewardPopups(PrefabsFactory& prefabs) { prefabs.RewardPopup = {"RewardPopup", BuildRewardPopup}; }

}  // namespace game

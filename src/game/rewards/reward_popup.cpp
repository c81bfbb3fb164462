/*
 * Opens the reward popup, or pays the coins without it when it cannot be made. The Open without a
 * parent looks up the main canvas and passes on to the other, which asks PopupHelper for the
 * popup. SetReward draws and credits the amount, while OnShowed only animates, so an effect that
 * is missing costs the player nothing.
 */
#include "game/rewards/reward_popup.h"

#include "engine/core/log.h"
#include "engine/scene/engine.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_text.h"
#include "engine/ui/ui_world_view.h"
#include "game/catalogue/prefabs_factory.h"
#include "game/persistence/user_data_helper.h"
#include "game/ui/popup_helper.h"
#include "game/ui/scale_effect_ui.h"

namespace game {

namespace {

// The glow art is 4 world units wide: 120 canvas units a unit makes it frame the icon.
constexpr float kFxScale = 120.0f;

void CreditDirectly(const RewardData& data, const char* why) {
    // Read once, so that the coins credited and the amount logged are the same draw.
    const int amount = data.Value();
    game::UserData& user = UserDataHelper::UserData();
    user.SetCoin(user.Coin() + amount);
    engine::log::Warning(std::string("Reward popup unavailable (") + why + "): credited " + std::to_string(amount) +
                         " coins directly");
}

}  // namespace

RewardPopup* RewardPopup::Open(const RewardData& data, const std::string& name) {
    engine::Canvas* canvas = PopupHelper::MainCanvas.Get();
    if (!canvas) {
        CreditDirectly(data, "no popup canvas");
        return nullptr;
    }
    return Open(canvas->transform(), data, name);
}

RewardPopup* RewardPopup::Open(engine::Transform& parent, const RewardData& data, const std::string& name) {
    RewardPopup* popup = PopupHelper::CreateRewardPopup(parent, data, name);
    // Credits only when no popup came back; a popup credits through SetReward, and paying here too
    // would count the reward twice.
    if (!popup) CreditDirectly(data, "no reward popup template");
    return popup;
}

void RewardPopup::InitPopup() {
    OnShow = [this] { OnShowed(); };
    Popup::InitPopup();
}

void RewardPopup::SetReward(const RewardData& data) {
    // The draw is kept in _amount because a second Value() could differ for RandomCoin; this way
    // the text, the credit and Amount() agree.
    _amount = data.Value();
    if (_w.txtCoin) _w.txtCoin->SetText(std::to_string(_amount));
    game::UserData& user = UserDataHelper::UserData();
    user.SetCoin(user.Coin() + _amount);
}

void RewardPopup::SetName(const std::string& text) {
    if (_w.txtName) _w.txtName->SetText(text);
}

void RewardPopup::OnShowed() {
    const PrefabsFactory* factory = PrefabsFactory::Instance();
    if (factory && factory->RewaredFX && _w.fxView) {
        engine::GameObject& fx = engine().Instantiate(factory->RewaredFX, _w.fxView->transform());
        fx.transform().SetLocalScale({kFxScale, kFxScale, 1});
    }
    // The icon, a second's pause, then the close control; a part that is not wired is left out,
    // but the pause stays.
    engine::SequenceRef sequence = engine().tweens().Sequence().SetLink(Handle());
    if (_w.rewardItem) sequence.Append(_w.rewardItem->OnPlay());
    sequence.AppendInterval(1.0f);
    if (_w.btnOk) sequence.Append(_w.btnOk->OnPlay());
}

void RewardPopup::OnClose() { OnClickPopupBackground(); }

}  // namespace game

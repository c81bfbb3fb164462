/*
 * Prepares shared state when the shop starts, then turns key and pad presses into leaving or
 * scrolling. The menu button and the Escape or Back keys all end in OnMainMenu, whose flag lets
 * the scene change start once.
 */
#include "game/shop/shop_popup.h"

#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_scroll_view.h"
#include "game/ads/video_reward_request.h"
#include "game/audio/sound_manager.h"
#include "game/core/manager.h"
#include "game/core/transition_manager.h"
#include "game/persistence/user_data_helper.h"
#include "game/shop/item_shop_ui.h"
#include "game/ui/popup_helper.h"

namespace game {

void ShopPopup::Start() {
    // A match may have left the game slowed or paused.
    engine().time().SetTimeScale(1);
    PopupHelper::MainCanvas = gameObject().GetComponent<engine::Canvas>();
    Manager::Instance().SetSceneType(SceneType::Shop);
}

void ShopPopup::Update() {
    const engine::Input& input = engine().input();
    if (input.GetKeyDown(engine::Key::Escape) || input.GetPadDown(0, engine::PadButton::Back) ||
        input.GetPadDown(1, engine::PadButton::Back)) {
        OnMainMenu();
        // Leaving wins over scrolling when both keys go down in the same frame.
        return;
    }
    // The scroll view is optional in the constructor, so only the keys that need it depend on it.
    if (!_scroll) return;
    if (input.GetKeyDown(engine::Key::Up)) _scroll->ScrollBy({0, kKeyScroll});
    if (input.GetKeyDown(engine::Key::Down)) _scroll->ScrollBy({0, -kKeyScroll});
}

void ShopPopup::OnMainMenu() {
    // One way out: a second press while the cover closes changes nothing.
    if (_leaving) return;
    _leaving = true;
    SoundManager::PlaySound(SoundID::Button);
    TransitionManager::LoadMainMenuSnece();
}

void ShopPopup::OnWatchVideoBonusCoin() {
    ShowRewardedVideo([] {
        // The callback captures nothing from the popup and reads the balance when it runs, so
        // coins gained or spent since the button press are kept.
        game::UserData& user = UserDataHelper::UserData();
        user.SetCoin(user.Coin() + ItemShopUI::CoinVideoBonus);
    });
}

}  // namespace game

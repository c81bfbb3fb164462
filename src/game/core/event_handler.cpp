/*
 * Connects producers to the bus: each operation hands its arguments unchanged to the Raise of one
 * listener list. Nothing is checked, stored or filtered here, so a listener sees exactly what the
 * producer passed, null pointers included. An operation and its list often differ only in the case
 * of the first letter.
 */
#include "game/core/event_handler.h"

namespace game {

void EventHandler::OnButtonJump(ActionType type) { onButtonJump.Raise(type); }
void EventHandler::OnButtonJump2(ActionType type) { onButtonJump2.Raise(type); }
void EventHandler::OnButtonAttack(ActionType type) { onButtonAttack.Raise(type); }
void EventHandler::OnButtonAttack2(ActionType type) { onButtonAttack2.Raise(type); }
void EventHandler::StartCamera() { onStartCamera.Raise(); }
// Takes the side's new total, not the points just gained.
void EventHandler::ChangeScore(PlayerType type, int score) { onChangeScore.Raise(type, score); }
void EventHandler::GameOver() { onGameOver.Raise(); }
void EventHandler::ReadyP1() { onReadyP1.Raise(); }
void EventHandler::ReadyP2() { onReadyP2.Raise(); }
void EventHandler::StartGame() { onStartGame.Raise(); }
void EventHandler::OnCoinChanged(int coin) { onCoinChanged.Raise(coin); }
void EventHandler::OnHpEntityChanged(Entity* entity) { onHpEntityChanged.Raise(entity); }
// PrefabsFactory::Spawn raises this for each fighter it creates, after its effects are attached.
void EventHandler::OnUpdateAvatarGamePlay(const std::string& avatarSprite, bool isP1) {
    onUpdateAvatarGamePlay.Raise(avatarSprite, isP1);
}
void EventHandler::OnClickButton(ButtonType type) { onClickButton.Raise(type); }
void EventHandler::OnSelectHeroShop(ItemHeroShopUI* item) { onSelectHeroShop.Raise(item); }
void EventHandler::OnSelectWeaponShop(ItemWeaponShopUI* item) { onSelectWeaponShop.Raise(item); }

}  // namespace game

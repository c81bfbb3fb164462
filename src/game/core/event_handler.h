// The game's event bus: sixteen static listener lists and the operations that raise them.
// Producers call the raise operation; listeners subscribe with (this, &Class::Method) when their
// component is created or first runs and unsubscribe with the same pair when it is destroyed.
// Raising is synchronous and queues nothing. The lists live for the whole process and are not
// cleared on a scene change. See event_list.h for the subscribe / unsubscribe / raise rules.
#pragma once

#include <string>

#include "game/core/enums.h"
#include "game/core/event_list.h"

namespace game {

class Entity;
class ItemHeroShopUI;
class ItemWeaponShopUI;

class EventHandler {
public:
    EventHandler() = delete;

    // Controls of the two sides.
    static inline EventList<ActionType> onButtonJump;
    static inline EventList<ActionType> onButtonJump2;
    static inline EventList<ActionType> onButtonAttack;
    static inline EventList<ActionType> onButtonAttack2;
    // Match flow.
    static inline EventList<> onStartCamera;
    static inline EventList<PlayerType, int> onChangeScore;  // side, its new score
    static inline EventList<> onGameOver;
    static inline EventList<> onReadyP1;
    static inline EventList<> onReadyP2;
    static inline EventList<> onStartGame;
    // Progress and match interface.
    static inline EventList<int> onCoinChanged;  // the new coin total
    static inline EventList<Entity*> onHpEntityChanged;
    // Avatar sprite asset name (e.g. "heroes/p01_avatar"), and whether it is the blue side.
    static inline EventList<const std::string&, bool> onUpdateAvatarGamePlay;
    // Shop screens.
    static inline EventList<ButtonType> onClickButton;
    static inline EventList<ItemHeroShopUI*> onSelectHeroShop;
    static inline EventList<ItemWeaponShopUI*> onSelectWeaponShop;

    static void OnButtonJump(ActionType type);
    static void OnButtonJump2(ActionType type);
    static void OnButtonAttack(ActionType type);
    static void OnButtonAttack2(ActionType type);
    static void StartCamera();
    static void ChangeScore(PlayerType type, int score);
    static void GameOver();
    static void ReadyP1();
    static void ReadyP2();
    static void StartGame();
    static void OnCoinChanged(int coin);
    static void OnHpEntityChanged(Entity* entity);
    static void OnUpdateAvatarGamePlay(const std::string& avatarSprite, bool isP1);
    static void OnClickButton(ButtonType type);
    static void OnSelectHeroShop(ItemHeroShopUI* item);
    static void OnSelectWeaponShop(ItemWeaponShopUI* item);
};

}  // namespace game

/*
 * Defines the static state shared across a match and works out readiness from its flags and the
 * current mode.
 */
#include "game/core/game_manager.h"

#include "game/core/manager.h"

namespace game {

engine::Ref<Player> GameManager::MainPlayer;
engine::Ref<Player> GameManager::MainPlayer2;
engine::Ref<::game::Enemy> GameManager::Enemy;
engine::Ref<Background> GameManager::GroundMain;
const EntityData* GameManager::EnemyCarrerData = nullptr;
bool GameManager::IsPause = false;
bool GameManager::IsReadyP1 = false;
bool GameManager::IsReadyP2 = false;
int GameManager::CountShowRate = Configs::CountShowRate;

bool GameManager::IsReadyAll() {
    const GameMode mode = Manager::Instance().GameMode();
    // IsReadyP2 counts only when IsP2(mode) holds; otherwise IsReadyP1 alone decides.
    if (IsP2(mode)) return IsReadyP1 && IsReadyP2;
    return IsReadyP1;
}

}  // namespace game

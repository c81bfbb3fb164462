/*
 * Turns one random draw into the round's map type and keeps the obstacle in step with it.
 */
#include "game/match/map_manager.h"

#include "engine/scene/engine.h"
#include "engine/services/services.h"
#include "game/match/obstacle_manager.h"

namespace game {

game::MapType MapManager::FromRoll(int r) {
    if (r <= 5) return game::MapType::MapEazy;
    if (r <= 8) return game::MapType::MapNomal;
    return game::MapType::MapHard;
}

void MapManager::RandomMap() {
    // Clears the last round's obstacle, since an easy map rolls no new one.
    ObstacleManager::Reset();
    _mapType = FromRoll(engine::Engine::Current()->services().random->Range(0, 10));
    if (_mapType != game::MapType::MapEazy) ObstacleManager::Random();
}

}  // namespace game

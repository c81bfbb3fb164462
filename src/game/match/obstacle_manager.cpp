/*
 * Random draws a number and FromRoll maps it to the obstacle that is stored.
 */
#include "game/match/obstacle_manager.h"

#include "engine/scene/engine.h"
#include "engine/services/services.h"

namespace game {

// Accepts any int: negatives give none, values above 10 the elevator.
game::ObstacleType ObstacleManager::FromRoll(int q) {
    if (q <= 5) return ObstacleType::None;
    if (q <= 8) return ObstacleType::Ball;
    return ObstacleType::Elevator;
}

void ObstacleManager::Random() { _type = FromRoll(engine::Engine::Current()->services().random->Range(0, 11)); }

}  // namespace game

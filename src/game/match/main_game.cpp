/*
 * Sets up one round from start to finish in Start: it rolls the map, dresses the ground, spawns
 * two fighters according to the game mode, places the obstacle and then starts the camera. The
 * spawn methods take their templates from PrefabsFactory and the player's choices from the saved
 * data. The ground reference stored at the beginning is what the obstacle methods later position
 * against.
 */
#include "game/match/main_game.h"

#include <string>

#include "engine/core/log.h"

#include "game/catalogue/prefabs_factory.h"
#include "game/core/event_handler.h"
#include "game/core/game_manager.h"
#include "game/core/manager.h"
#include "game/fighters/player.h"
#include "game/match/background.h"
#include "game/match/map_manager.h"
#include "game/match/obstacle_manager.h"
#include "game/match/replay_mode.h"
#include "game/persistence/user_data_helper.h"
#include "game/shop/competitor_config.h"

namespace game {

namespace {
// Dereferenced unchecked, so the factory must exist before Start runs.
const PrefabsFactory& Prefabs() { return *PrefabsFactory::Instance(); }

// An object without a Player component is left as it is.
void MakePlayer(engine::GameObject& fighter, PlayerType type) {
    if (auto* player = fighter.GetComponent<Player>()) player->SetPlayertypes(type);
}
}  // namespace

void MainGame::Start() {
    Manager& manager = Manager::Instance();
    manager.SetSceneType(SceneType::GamePlay);
    _groundMain = GameManager::GroundMain.Get();
    // Has to precede both SetGround and SpawnObstacle: this roll decides the map type and, with
    // it, the obstacle.
    MapManager::RandomMap();
    if (Background* ground = _groundMain.Get()) ground->SetGround(MapManager::MapType());
    switch (manager.GameMode()) {
        case GameMode::Career:
            SpawnPlayer();
            SpawnEnemy();
            break;
        case GameMode::P2:
            SpawnPlayer1();
            SpawnPlayer2();
            break;
        case GameMode::P1:
        // An unlisted mode falls back to one player against a random enemy.
        default:
            SpawnPlayer();
            SpawnRandomEnemy();
            break;
    }
    SpawnObstacle();
    // Both tables are indexed by the enum's numeric value, so their order must follow the enums,
    // and a new map or obstacle type needs an entry here.
    static constexpr const char* kMaps[] = {"MapEazy", "MapNomal", "MapHard"};
    static constexpr const char* kObstacles[] = {"None", "Elevator", "Ball"};
    if (!ReplayMode::Rerunning())
        engine::log::Info(std::string("Round: ") + kMaps[static_cast<int>(MapManager::MapType())] + ", obstacle " +
                          kObstacles[static_cast<int>(ObstacleManager::ObstacleType())]);
    // Comes last, when the fighters and the obstacle are already in the scene.
    EventHandler::StartCamera();
}

void MainGame::SpawnPlayer() {
    const auto& hero = UserDataHelper::UserData().HeroCurrent();
    // With no current hero in the saved data, the player gets EntityType::P1.
    const EntityType type = hero ? hero->Type() : EntityType::P1;
    MakePlayer(Prefabs().GetPlayer(type, PlayerPos), PlayerType::Player1);
}

void MainGame::SpawnEnemy() {
    // Always the rung the saved progress is on, whoever was previewed last: a restart after the
    // win that completed a stage fights the new stage's first competitor, as the ladder shows.
    Prefabs().GetEnemy(LadderCompetitor(UserDataHelper::UserData().StageData().ComprtitorID()), EnemyPos);
}

void MainGame::SpawnRandomEnemy() { Prefabs().GetRandomEnemy(EnemyPos); }

void MainGame::SpawnPlayer1() { MakePlayer(Prefabs().GetPlayerRandom(PlayerPos, true), PlayerType::Player1); }

void MainGame::SpawnPlayer2() {
    engine::GameObject& fighter = Prefabs().GetPlayerRandom(EnemyPos, false);
    const engine::Vec3 s = fighter.transform().LocalScale();
    // Mirrors the second player so the two face each other. The x scale is replaced by -1, not
    // negated, while y and z are kept: (1, 1, 1) becomes (-1, 1, 1).
    fighter.transform().SetLocalScale({-1, s.y, s.z});
    MakePlayer(fighter, PlayerType::Player2);
}

void MainGame::SpawnObstacle() {
    switch (ObstacleManager::ObstacleType()) {
        case ObstacleType::Ball: SpawnBall(); break;
        case ObstacleType::Elevator: SpawnElevator(); break;
        case ObstacleType::None: break;
    }
}

void MainGame::SpawnBall() {
    const Background* ground = _groundMain.Get();
    // Without a ground or a ball template the round simply goes on with no obstacle; SpawnElevator
    // does the same.
    if (!ground || !Prefabs().Ball) return;
    // The lift is relative to the ground: with the ground at y = -3 the ball starts at y = 2.
    engine().Instantiate(Prefabs().Ball, ground->transform().Position() + kBallLift);
}

void MainGame::SpawnElevator() {
    const Background* ground = _groundMain.Get();
    if (!ground || !Prefabs().Elevator) return;
    engine().Instantiate(Prefabs().Elevator, ground->transform().Position());
}

}  // namespace game

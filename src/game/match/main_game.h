// The scene controller of every gameplay scene. At the start of each round (every round is a
// fresh load of the scene) it rolls the map and the obstacle, dresses the ground, creates the
// two fighters for the mode, places the obstacle and hands over to the camera.
#pragma once

#include "engine/core/math.h"
#include "engine/scene/engine.h"
#include "game/core/scene_behaviour.h"

namespace game {

class Background;

class MainGame : public SceneBehaviour {
public:
    static constexpr engine::Vec3 PlayerPos{-3, 1, 0};
    static constexpr engine::Vec3 EnemyPos{3, 1, 0};
    static constexpr engine::Vec3 kBallLift{0, 5, 0};

    Background* GroundMain() const { return _groundMain.Get(); }

protected:
    void Start() override;

private:
    void SpawnPlayer();
    void SpawnEnemy();
    void SpawnRandomEnemy();
    void SpawnPlayer1();
    void SpawnPlayer2();
    void SpawnObstacle();
    void SpawnBall();
    void SpawnElevator();

    engine::Ref<Background> _groundMain;
};

}  // namespace game

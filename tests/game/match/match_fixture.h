// The real game booted headless and taken into a gameplay scene, with helpers to press the
// interface, move fighters and end rounds.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/physics/rigidbody_2d.h"
#include "engine/render/camera.h"
#include "engine/render/scene_renderer.h"
#include "engine/services/analytics.h"
#include "game/core/configs.h"
#include "game/core/event_handler.h"
#include "game/core/game_manager.h"
#include "game/core/manager.h"
#include "game/fighters/enemy.h"
#include "game/fighters/player.h"
#include "game/match/background.h"
#include "game/match/score_helper.h"
#include "game/match/tap_to_start_button.h"
#include "game/ui/ui_scenario.h"
#include "support/game_fixture.h"

namespace match_test {

using ui_scenario::kFrame;

inline void ResetMatchStatics() {
    game::ScoreHelper::OnReset();
    game::GameManager::MainPlayer = {};
    game::GameManager::MainPlayer2 = {};
    game::GameManager::Enemy = {};
    game::GameManager::GroundMain = {};
    game::GameManager::EnemyCarrerData = nullptr;
}

struct MatchFixture : testing_support::GameFixture {
    explicit MatchFixture(engine::Vec2 output = {1280, 720}, uint64_t seed = 1) : GameFixture(seed) {
        ResetMatchStatics();
        ui_scenario::SetOutput(engine, output);
        engine.GetSubsystem<engine::SceneRenderer>().SetOutputSize(output);
        EXPECT_TRUE(RunUntilScene("Menu"));
    }
    ~MatchFixture() { ResetMatchStatics(); }

    // Opens a gameplay scene the way the menu does (ready flags cleared) on a chosen map.
    void StartMatch(game::GameMode mode, int map = 1) {
        game::Manager::Instance().SetGameMode(mode);
        game::GameManager::IsReadyP1 = game::GameManager::IsReadyP2 = false;
        game::Manager::Instance().SetIdSceneCurrnet(map);
        const std::string scene = map == 2 ? "GamePlay2" : map == 3 ? "GamePlay3" : "GamePlay";
        engine.LoadScene(scene);
        ASSERT_TRUE(RunUntilScene(scene));
        Frames(1);  // the scene's first frame: everything in it has started
    }
    // Both sides ready and the fighters started, through the tap-to-start control.
    void StartPlaying(game::GameMode mode, int map = 1) {
        StartMatch(mode, map);
        game::TapToStartButton* tap = engine.FindObjectOfType<game::TapToStartButton>();
        ASSERT_NE(tap, nullptr);
        tap->TapToStart();
        Frames(1);
    }

    void Frames(int n) { ui_scenario::Frames(engine, n); }
    void Seconds(float s) { Frames(static_cast<int>(s / kFrame + 0.5f)); }
    void Tap(const engine::GameObject& o) { ui_scenario::Tap(engine, o); }
    engine::GameObject& Named(const std::string& name) {
        engine::GameObject* o = engine.FindObject(name);
        EXPECT_NE(o, nullptr) << "no object " << name;
        return o ? *o : *engine.FindObject("MainGame");
    }

    game::Player* Blue() const { return game::GameManager::MainPlayer.Get(); }
    game::Entity* Red() const {
        if (game::Manager::Instance().GameMode() == game::GameMode::P2) return game::GameManager::MainPlayer2.Get();
        return game::GameManager::Enemy.Get();
    }
    engine::Camera& Camera() const { return *engine::Camera::Main(const_cast<engine::Engine&>(engine)); }
    game::Background& Ground() const { return *game::GameManager::GroundMain.Get(); }

    // Puts a fighter at a point at rest; `hold` keeps it there (a static body).
    static void Place(game::Entity& fighter, engine::Vec2 at, bool hold = false) {
        engine::Rigidbody2D* body = fighter.Rigidbody();
        if (hold) body->SetBodyType(engine::BodyType::Static);
        body->SetVelocity({});
        body->SetAngularVelocity(0);
        fighter.transform().SetPosition({at.x, at.y, 0});
    }
    // Drops a fighter just above the street: it lands there within a few frames.
    static void DropOnStreet(game::Entity& fighter, float x = 0) { Place(fighter, {x, -12.5f}); }

    const std::vector<std::string>& Events() {
        return static_cast<engine::RecordingAnalytics&>(*services.analytics).Events();
    }
};

}  // namespace match_test

// The real game booted headless: test services (fixed clock, seed, fresh data folder), the
// game's scenes registered, and the loading scene opened, so the manager, the sound manager and
// the transition overlay exist as they do in a real run.
#pragma once

#include <string>

#include "game/core/game_manager.h"
#include "game/core/loading.h"
#include "game/core/transition_manager.h"
#include "game/fighters/side_controls.h"
#include "game/match/control_hint.h"
#include "game/persistence/user_data_helper.h"
#include "game/scenes/game_scenes.h"
#include "support/engine_fixture.h"

namespace testing_support {

// Process-wide game state starts fresh for every test, as in a new process.
inline void ResetGameStatics() {
    game::UserDataHelper::ResetForTests();
    game::GameManager::IsPause = false;
    game::GameManager::IsReadyP1 = false;
    game::GameManager::IsReadyP2 = false;
    game::GameManager::ResetCountShowRate();
    game::Loading::NextScene = "Menu";
    for (game::PlayerType side : {game::PlayerType::Player1, game::PlayerType::Player2})
        game::ApplyBinding(side, game::DefaultBinding(side), game::DefaultPad(side));
    game::ControlHint::Forget();
}

struct GameFixture : EngineFixture {
    explicit GameFixture(uint64_t seed = 1, std::string firstScene = "Menu", const Prepare& prepare = {})
        : EngineFixture(seed, prepare) {
        ResetGameStatics();
        game::Loading::NextScene = std::move(firstScene);
        game::RegisterGameScenes(engine);
        engine.LoadSceneImmediately("LoadingScene");
    }
    ~GameFixture() { ResetGameStatics(); }

    // Steps until the named scene is active and the cover is gone (or the budget runs out).
    bool RunUntilScene(const std::string& name, int maxFrames = 600) {
        for (int i = 0; i < maxFrames; ++i) {
            if (engine.ActiveSceneName() == name && !game::TransitionManager::Instance().Covering()) return true;
            engine.Frame(1.0f / 60.0f);
        }
        return false;
    }
};

}  // namespace testing_support

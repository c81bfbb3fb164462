/*
 * Loads scenes by name directly through the current engine. The general gameplay loader asks
 * Manager for the current scene id and forwards 1, 2 or 3 to the matching map loader; another id
 * leaves the running scene in place.
 */
#include "game/core/configs.h"

#include "engine/scene/engine.h"
#include "game/core/manager.h"

namespace game {

void Configs::LoadSceneMenu() { engine::Engine::Current()->LoadScene(MenuScene); }

void Configs::LoadSceneGamePlay() {
    switch (Manager::Instance().IdSceneCurrnet()) {
        case 1: LoadSneneGamePlay1(); break;
        case 2: LoadSneneGamePlay2(); break;
        case 3: LoadSneneGamePlay3(); break;
        default: break;  // not a map: nothing to load
    }
}

void Configs::LoadSneneGamePlay1() { engine::Engine::Current()->LoadScene(GamePlayScene); }
void Configs::LoadSneneGamePlay2() { engine::Engine::Current()->LoadScene(GamePlay2Scene); }
void Configs::LoadSneneGamePlay3() { engine::Engine::Current()->LoadScene(GamePlay3Scene); }

}  // namespace game

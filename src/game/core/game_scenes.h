// Registers every scene of the game with the engine.
#pragma once

namespace engine {
class Engine;
}

namespace game {

void RegisterGameScenes(engine::Engine& engine);
// The first scene: the manager, the sound manager, the transition overlay and a splash.
void BuildLoadingScene(engine::Engine& engine);

}  // namespace game

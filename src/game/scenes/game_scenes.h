// Registers every scene of the game with the engine: the one place that knows every screen.
#pragma once

namespace engine {
class Engine;
}

namespace game {

void RegisterGameScenes(engine::Engine& engine);

}  // namespace game

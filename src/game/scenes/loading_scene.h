// The first scene, "LoadingScene": a splash, the application manager wired to the subsystems it
// starts, the sound manager and the transition overlay.
#pragma once

namespace engine {
class Engine;
}

namespace game {

void BuildLoadingScene(engine::Engine& engine);

}  // namespace game

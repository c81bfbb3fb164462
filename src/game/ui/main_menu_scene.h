// The "Menu" scene: the home screen with its backdrop, title and controls.
#pragma once

namespace engine {
class Engine;
}

namespace game {

void BuildMenuScene(engine::Engine& engine);

}  // namespace game

// "Demo": a small scene that shows the drawing pipeline at work with the game's art: a camera,
// a sky and a rooftop, a few heroes (turned, one mirrored) and a looping burst of sparks.
// BuildDemoInterface adds its buttons and texts to the same scene after this.
#pragma once

namespace engine {
class Engine;
}

namespace game {

void BuildDemoScene(engine::Engine& engine);

}  // namespace game

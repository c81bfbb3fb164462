// A small scene that shows the drawing pipeline at work: a camera, a sky and a rooftop, a few
// heroes (turned, one mirrored) and a looping burst of sparks. The app registers it as "Demo"
// until the game's own scenes exist; the interface adds its buttons and texts to the same
// scene through BuildDemoInterface(Engine&), which the app calls after this.
#pragma once

namespace engine {

class Engine;

void BuildDemoScene(Engine& engine);

}  // namespace engine

// The three gameplay scenes: the same rooftop under a day, sunset or night sky.
#pragma once

namespace engine {
class Engine;
}

namespace game {

// map 1: "GamePlay" (day), 2: "GamePlay2" (sunset), 3: "GamePlay3" (night).
void BuildGamePlayScene(engine::Engine& engine, int map);

}  // namespace game

// The game's names and places that the engine is told at start-up: the window title, the
// per-user data folder and where the art is.
#pragma once

#include "engine/platform/product_settings.h"

namespace engine {
class Engine;
}

namespace game {

const engine::ProductSettings& Product();

// Points the engine's sprite library at the game's art, with big rasters cached in the data folder.
void UseGameArt(engine::Engine& engine);

}  // namespace game

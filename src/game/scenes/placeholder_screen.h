// A plain screen with its name and a way back to the menu, standing in for a screen that is
// not built yet.
#pragma once

#include <string>

#include "engine/scene/engine.h"

namespace game {

// The builder of the stand-in screen of that scene.
engine::SceneBuilder PlaceholderScreen(std::string sceneName);

}  // namespace game

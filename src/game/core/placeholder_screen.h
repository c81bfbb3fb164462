// A plain screen with its name and a way back to the menu (and, on the menu, a way to every
// screen), standing in for the screens that are not built yet.
#pragma once

#include <string>

namespace engine {
class Engine;
}

namespace game {

void BuildPlaceholderScreen(engine::Engine& engine, const std::string& sceneName);

}  // namespace game

// A small interface for the demo and for looking at the interface layer by itself: a panel,
// a button that reacts to presses and texts in rich-text colours.
#pragma once

namespace engine {
class Engine;
}

namespace game {

void BuildDemoInterface(engine::Engine& engine);

}  // namespace game

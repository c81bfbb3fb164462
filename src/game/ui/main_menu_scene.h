// The "Menu" scene: the home screen with its backdrop, title and controls.
#pragma once

namespace engine {
class Engine;
class Transform;
}  // namespace engine

namespace game {

void BuildMenuScene(engine::Engine& engine);
// The title emblem of the menu (also shown over the attract mode's match).
void MakeMenuLogo(engine::Transform& canvas);

}  // namespace game

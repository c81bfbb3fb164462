/*
 * Moves the object right each frame and wraps it round at the exit line.
 */
#include "game/match/cloud_deco.h"

#include "engine/scene/engine.h"

namespace game {

void CloudDeco::OnConfigLeft() { _left = transform().Position(); }

void CloudDeco::OnConfigRight() { _right = transform().Position(); }

void CloudDeco::Update() {
    const engine::Vec3 p = transform().Position();
    const float newX = p.x + _speed * engine().time().DeltaTime();
    // The jump restores the whole entry point, y and z included, and drops any overshoot.
    if (newX > _right.x) transform().SetPosition(_left);
    else transform().SetPosition({newX, p.y, p.z});
}

}  // namespace game

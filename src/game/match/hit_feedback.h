// Makes hits readable: the fighter struck flashes, an axe (which has no impact effect of its
// own) leaves a small burst where it struck, and heavy hits (cannon ball, axe) shake the
// camera a little. The reduced-motion setting turns the flash and the shake off. One per
// gameplay scene.
#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "game/projectiles/fighter_hits.h"

namespace game {

class Entity;

class HitFeedback : public engine::Component {
public:
    static constexpr float kCannonShake = 0.16f;
    static constexpr float kAxeShake = 0.1f;

    void OnHit(Entity* victim, engine::Vec3 at, HitKind kind);

protected:
    // Listens only while enabled, so a switched-off one costs nothing.
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace game

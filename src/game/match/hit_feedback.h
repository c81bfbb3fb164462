// Makes hits readable: the fighter struck flashes, an axe (which has no impact effect of its
// own) leaves a small burst where it struck, and heavy hits (cannon ball, axe) shake the
// camera a little. The reduced-motion setting turns the flash and the shake off. One per
// gameplay scene.
#pragma once

#include <array>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/engine.h"
#include "game/match/camera_shake.h"
#include "game/match/hit_flash.h"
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
    // Once, in the round's first frame (the fighters are spawned by then): finds, never adds,
    // the fighters' flashes and the camera's shake, so the round's first hits need not look
    // for them. Then it rests out of the frame passes.
    void Update() override;

private:
    HitFlash& FlashOf(Entity& victim, bool victimIsBlue);
    CameraShake& ShakeOf(engine::Camera& camera);

    // What the last hits found, so the next one need not look through the components of the
    // fighter or the camera. Each is used only while alive and on the object it was found on:
    // a fighter or camera that is gone or replaced is looked up again.
    std::array<engine::Ref<HitFlash>, 2> _flashes;  // [victim is blue]
    engine::Ref<CameraShake> _shake;
};

}  // namespace game

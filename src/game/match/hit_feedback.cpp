#include "game/match/hit_feedback.h"

#include "engine/render/camera.h"
#include "engine/scene/engine.h"
#include "game/core/game_manager.h"
#include "game/fighters/entity.h"
#include "game/fighters/player.h"
#include "game/match/camera_shake.h"
#include "game/match/hit_flash.h"
#include "game/persistence/game_prefs.h"
#include "game/projectiles/effect_templates.h"

namespace game {

void HitFeedback::OnEnable() { FighterHits::onHit.Subscribe(this, &HitFeedback::OnHit); }

void HitFeedback::OnDisable() { FighterHits::onHit.Unsubscribe(this, &HitFeedback::OnHit); }

void HitFeedback::OnHit(Entity* victim, engine::Vec3 at, HitKind kind) {
    if (!victim) return;
    if (kind == HitKind::Axe) {
        // The burst takes the thrower's colour: whoever was hit, the other side threw.
        const bool thrownByBlue = victim != GameManager::MainPlayer.Get();
        engine().Instantiate(effects::ShotImpact(thrownByBlue), at);
    }
    if (GamePrefs::ReducedMotion()) return;
    HitFlash::Of(victim->gameObject()).Flash();
    if (kind == HitKind::Shot) return;
    engine::Camera* camera = engine::Camera::Main(engine());
    if (!camera) return;
    CameraShake* shake = camera->gameObject().GetComponent<CameraShake>();
    if (!shake) shake = &camera->gameObject().AddComponent<CameraShake>();
    shake->Shake(kind == HitKind::CannonBall ? kCannonShake : kAxeShake);
}

}  // namespace game

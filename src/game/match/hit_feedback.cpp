/*
 * Turns each hit announced by FighterHits::onHit into a burst, a flash and a camera shake, as its
 * kind calls for. Update fills the kept references once, and OnHit reads them through FlashOf and
 * ShakeOf, which check them and look again when they no longer fit.
 */
#include "game/match/hit_feedback.h"

#include "engine/render/camera.h"
#include "engine/scene/engine.h"
#include "game/core/game_manager.h"
#include "game/fighters/enemy.h"
#include "game/fighters/entity.h"
#include "game/fighters/player.h"
#include "game/persistence/game_prefs.h"
#include "game/projectiles/effect_templates.h"

namespace game {

void HitFeedback::OnEnable() { FighterHits::onHit.Subscribe(this, &HitFeedback::OnHit); }

void HitFeedback::OnDisable() { FighterHits::onHit.Unsubscribe(this, &HitFeedback::OnHit); }

void HitFeedback::Update() {
    // The order is the index used by FlashOf: 0 for the red side, 1 for blue. Red is the computer
    // fighter if there is one, otherwise the second player.
    const std::array<Entity*, 2> sides = {
        GameManager::Enemy ? static_cast<Entity*>(GameManager::Enemy.Get()) : GameManager::MainPlayer2.Get(),
        GameManager::MainPlayer.Get()};
    for (size_t blue = 0; blue < sides.size(); ++blue)
        if (sides[blue]) _flashes[blue] = sides[blue]->gameObject().GetComponent<HitFlash>();
    if (engine::Camera* camera = engine::Camera::Main(engine()))
        _shake = camera->gameObject().GetComponent<CameraShake>();
    Rest();
}

void HitFeedback::OnHit(Entity* victim, engine::Vec3 at, HitKind kind) {
    if (!victim) return;
    const bool victimIsBlue = victim == GameManager::MainPlayer.Get();
    // Comes before the reduced-motion check, so the burst appears under that setting too.
    if (kind == HitKind::Axe) {
        // The burst takes the thrower's colour: whoever was hit, the other side threw.
        engine().Instantiate(effects::ShotImpact(!victimIsBlue), at);
    }
    if (GamePrefs::ReducedMotion()) return;
    FlashOf(*victim, victimIsBlue).Flash();
    // A plain shot only flashes; the shake is left to the cannon ball and the axe.
    if (kind == HitKind::Shot) return;
    engine::Camera* camera = engine::Camera::Main(engine());
    if (!camera) return;
    ShakeOf(*camera).Shake(kind == HitKind::CannonBall ? kCannonShake : kAxeShake);
}

HitFlash& HitFeedback::FlashOf(Entity& victim, bool victimIsBlue) {
    engine::Ref<HitFlash>& kept = _flashes[victimIsBlue];
    HitFlash* flash = kept.Get();
    // Being alive is not enough: the flash may still sit on an earlier fighter of that side, so
    // its owner is compared as well.
    if (!flash || &flash->gameObject() != &victim.gameObject()) {
        flash = &HitFlash::Of(victim.gameObject());
        kept = flash;
    }
    return *flash;
}

CameraShake& HitFeedback::ShakeOf(engine::Camera& camera) {
    CameraShake* shake = _shake.Get();
    if (!shake || &shake->gameObject() != &camera.gameObject()) {
        // Unlike Update, this adds the shake when the camera has none, so the caller always gets a
        // usable reference.
        shake = camera.gameObject().GetComponent<CameraShake>();
        if (!shake) shake = &camera.gameObject().AddComponent<CameraShake>();
        _shake = shake;
    }
    return *shake;
}

}  // namespace game

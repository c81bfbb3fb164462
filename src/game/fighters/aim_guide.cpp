#include "game/fighters/aim_guide.h"

#include <algorithm>

#include "engine/physics/physics_world.h"
#include "engine/scene/engine.h"
#include "game/catalogue/sprite_lookup.h"
#include "game/fighters/aim_dots.h"
#include "game/fighters/fighter_templates.h"
#include "game/fighters/hands.h"
#include "game/fighters/player.h"
#include "game/fighters/weapon.h"
#include "game/projectiles/bullet_paraball.h"
#include "game/projectiles/projectile_templates.h"

namespace game {

namespace {

// With 14 dots the arc covers 14 * 0.065 = 0.91 seconds of flight.
constexpr float kAxeDotSeconds = 0.065f;                   // flight time between two dots of the arc
// With 14 dots a straight forecast reaches 14 * 0.42 = 5.88 units from the muzzle.
constexpr float kLineDotSpacing = 0.42f;                   // world units between two dots of a straight shot
constexpr float kDotScale = 0.6f, kCannonDotScale = 0.9f;  // of a 0.32-unit dot
constexpr float kLowestY = -1.5f;                          // below the roof nothing more is worth showing
constexpr engine::Color kBlueDot{0.55f, 0.78f, 1.0f, 1.0f};
constexpr engine::Color kRedDot{1.0f, 0.62f, 0.5f, 1.0f};

}  // namespace

void AimGuide::Forecast(engine::Vec2 muzzle, engine::Vec2 direction, bool axe, float axeSpeed, engine::Vec2 gravity,
                        std::vector<engine::Vec2>& points) {
    points.clear();
    for (int i = 1; i <= kDots; ++i) {
        engine::Vec2 p;
        if (axe) {
            const float t = kAxeDotSeconds * static_cast<float>(i);
            // Constant acceleration: start + v*t + g*t*t/2. At speed 10 along (1, 0) under gravity
            // (0, -10), dot 2 has t = 0.13 and lands at (1.3, -0.0845) from the muzzle.
            p = muzzle + direction * (axeSpeed * t) + gravity * (0.5f * t * t);
        } else {
            p = muzzle + direction * (kLineDotSpacing * static_cast<float>(i));
        }
        // Stopping instead of skipping keeps the points an unbroken run from the muzzle outwards,
        // so point i belongs to dot i.
        if (p.y < kLowestY) break;
        points.push_back(p);
    }
}

// The dots are made with the fighter, as its scene loads, not in the first frames of the fight.
void AimGuide::Awake() {
    _points.reserve(kDots);
    engine::GameObject& root = engine().CreateObject("AimDots");
    auto& dots = root.AddComponent<AimDots>();
    dots.Configure(GameSprite("effects/white_dot"), kDots);
    dots.SetSortingOrder(fighter_order::kHand + 1);
    _dots = &dots;
    root.SetActive(false);
}

void AimGuide::Start() { _player = gameObject().GetComponent<Player>(); }

void AimGuide::OnDisable() { Show(false, WaeponType::Pistol); }

void AimGuide::OnDestroy() {
    if (AimDots* dots = _dots.Get()) engine().Destroy(dots->gameObject());
}

void AimGuide::Show(bool show, WaeponType kind) {
    if (show == _showing) return;
    AimDots* dots = _dots.Get();
    if (!dots) return;
    _showing = show;
    dots->gameObject().SetActive(show);
    if (!show) return;
    const bool blue = _player->Playertypes() == PlayerType::Player1;
    dots->SetLook(kind == WaeponType::Cannon ? kCannonDotScale : kDotScale,
                  (blue ? kBlueDot : kRedDot).WithAlpha(0.95f));
}

void AimGuide::LateUpdate() {
    const bool windingUp = _player && !_player->IsFinish() &&
                           _player->UpdateCallback() == static_cast<Entity::Routine>(&Player::UpdateAttack);
    // The hand and the weapon are looked up only for a wind-up, most frames have none.
    Hands* hand = windingUp ? _player->Hand() : nullptr;
    Weapon* weapon = hand ? hand->Weapon() : nullptr;
    if (!weapon) {
        Show(false, WaeponType::Pistol);
        return;
    }
    Show(true, weapon->Type());
    AimDots* dots = _dots.Get();
    if (!_showing || !dots) return;
    // The axe's launch: the throw's force over one physics step.
    const float axeSpeed = BulletParaball::Force * engine().time().FixedDeltaTime() / kAxeMass;
    const engine::Vec2 gravity = engine().physics().Gravity() * kAxeGravityScale;
    Forecast(hand->WeaponPos().xy(), hand->Direction(), weapon->Type() == WaeponType::Poleax, axeSpeed, gravity,
             _points);
    dots->SetPoints(_points);
}

}  // namespace game

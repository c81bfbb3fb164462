/*
 * Draws the predicted path of a shot with a fixed pool of dots that Start builds once and later
 * frames only move, tint and switch. In LateUpdate the player's current state routine decides
 * whether an attack is being wound up; Show then flips the root object, and Forecast refills
 * _points for the dots to follow. Visibility has two levels: the root hides the whole set, while
 * each dot's own active flag follows _shownDots from frame to frame.
 */
#include "game/fighters/aim_guide.h"

#include <algorithm>

#include "engine/physics/physics_world.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/engine.h"
#include "game/catalogue/sprite_lookup.h"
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

void AimGuide::Start() {
    _player = gameObject().GetComponent<Player>();
    _points.reserve(kDots);
    engine::GameObject& root = engine().CreateObject("AimDots");
    _root = root.Handle();
    for (int i = 0; i < kDots; ++i) {
        engine::GameObject& dot = engine().CreateObject("AimDot", &root.transform());
        auto& sprite = dot.AddComponent<engine::SpriteRenderer>(GameSprite("effects/white_dot"));
        sprite.SetSortingOrder(fighter_order::kHand + 1);
        // Matches _shownDots starting at 0; LateUpdate only touches flags that differ from that
        // count.
        dot.SetActive(false);
        _dots.push_back({&dot, &sprite});
    }
    root.SetActive(false);
}

void AimGuide::OnDestroy() {
    if (engine::GameObject* root = engine().Resolve(_root)) engine().Destroy(*root);
}

void AimGuide::Show(bool show, WaeponType kind) {
    // Acts only on a change, so scale and colour are set once, when the dots appear.
    if (show == _showing) return;
    engine::GameObject* root = engine().Resolve(_root);
    // With the root gone a request to show leaves _showing false, which is why LateUpdate tests it
    // again after the call.
    if (!root) return;
    _showing = show;
    root->SetActive(show);
    if (!show) return;
    const bool blue = _player->Playertypes() == PlayerType::Player1;
    const float scale = kind == WaeponType::Cannon ? kCannonDotScale : kDotScale;
    for (size_t i = 0; i < _dots.size(); ++i) {
        _dots[i].object->transform().SetLocalScale({scale, scale, 1});
        // Fading towards the far end: the near part of the forecast is the sure part.
        const float fade = 1.0f - 0.6f * static_cast<float>(i) / static_cast<float>(_dots.size());
        // The first dot gets alpha 0.95; the last of 14 gets 0.95 * (1 - 0.6 * 13 / 14), about
        // 0.42.
        _dots[i].sprite->SetColor((blue ? kBlueDot : kRedDot).WithAlpha(0.95f * fade));
    }
}

void AimGuide::LateUpdate() {
    Hands* hand = _player ? _player->Hand() : nullptr;
    Weapon* weapon = hand ? hand->Weapon() : nullptr;
    const bool windingUp = _player && !_player->IsFinish() &&
                           _player->UpdateCallback() == static_cast<Entity::Routine>(&Player::UpdateAttack);
    if (!weapon || !windingUp) {
        Show(false, WaeponType::Pistol);
        return;
    }
    Show(true, weapon->Type());
    if (!_showing) return;
    // The axe's launch: the throw's force over one physics step.
    const float axeSpeed = BulletParaball::Force * engine().time().FixedDeltaTime() / kAxeMass;
    const engine::Vec2 gravity = engine().physics().Gravity() * kAxeGravityScale;
    Forecast(hand->WeaponPos().xy(), hand->Direction(), weapon->Type() == WaeponType::Poleax, axeSpeed, gravity,
             _points);
    for (size_t i = 0; i < _dots.size(); ++i) {
        const bool shown = i < _points.size();
        // Only dots whose state changes are switched: going from 10 points to 7 turns off dots 7,
        // 8 and 9 and leaves the others alone.
        if (shown != (i < _shownDots)) _dots[i].object->SetActive(shown);
        if (shown) _dots[i].object->transform().SetLocalPosition({_points[i].x, _points[i].y, 0});
    }
    // Stays valid while the guide is hidden, because hiding switches the root and not the dots'
    // own flags.
    _shownDots = _points.size();
}

}  // namespace game

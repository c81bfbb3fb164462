#include "game/projectiles/bullet.h"

#include "game/projectiles/fighter_hits.h"

#include <cmath>

#include "engine/physics/physics_world.h"
#include "engine/physics/pose_blend.h"
#include "engine/scene/component_cast.h"
#include "game/fighters/entity.h"
#include "game/fighters/hands.h"
#include "game/fighters/physics_layers.h"
#include "game/fighters/player.h"
#include "game/projectiles/ball_obsracle.h"

namespace game {

namespace {
float AngleOf(float x, float y) { return std::atan2(y, x) * engine::kRadToDeg; }

// As the tween clock does: a lifetime made of frame times that add up to it is over.
constexpr double kTimeSnap = 1e-5;
constexpr float kOnCourseDegrees = 1e-3f;
}  // namespace

const BulletEffects& Bullet::Effects() const {
    static const BulletEffects none;
    return _effects ? *_effects : none;
}

engine::Collider2D* Bullet::Collider() const { return gameObject().GetComponent<engine::Collider2D>(); }

Entity* Bullet::Owner() const { return _owner.Get(); }

bool Bullet::IsBlueSide() const { return _ownerBlue; }

void Bullet::SetOwner(Entity* owner) {
    _owner = owner;
    // A fighter's Entity is its Player (human) or Enemy (computer) component.
    const Player* player = owner ? engine::ComponentAs<Player>(owner) : nullptr;
    _ownerBlue = player && IsPlayer1(player->Playertypes());
}

engine::Vec3 Bullet::HitPosition() const {
    engine::Vec3 p = transform().Position();
    if (_body) {
        const engine::Vec2 at = _body->ContactPosition();
        p.x = at.x;
        p.y = at.y;
    }
    return p;
}

void Bullet::ReportHit(Entity& fighter, HitKind kind) const { FighterHits::onHit.Raise(&fighter, HitPosition(), kind); }

int Bullet::HitDirection() const { return _xStart - HitPosition().x > 0 ? -1 : 1; }

void Bullet::Construct(Entity* owner, engine::Vec2 direction, engine::Vec3 target, Entity*) {
    ConstructStraight(owner, direction, target);
}

void Bullet::ConstructStraight(Entity* owner, engine::Vec2 direction, engine::Vec3 target) {
    transform().SetPosition(target);
    _xStart = transform().Position().x;
    x = direction.x;
    y = direction.y;
    engine::Collider2D* mine = Collider();
    engine::Collider2D* body = owner ? owner->Collider2D() : nullptr;
    if (mine && body) engine().physics().IgnoreCollision(*mine, *body);
    transform().SetRotation(AngleOf(x, y));
    SetOwner(owner);
    _body = gameObject().GetComponent<engine::Rigidbody2D>();
    if (_body && _body->GetBodyType() == engine::BodyType::Static) _body = nullptr;
    if (_body) _body->SetVelocity(engine::Vec2{x, y} * Speed());
    // Scaled time, from the next frame on: the timer belongs to the shot and dies with it.
    _lived = 0;
    _lifetimeRunning = true;
    ShowAppearEffect();
    ShowFollowEffect();
    _isReady = true;
}

void Bullet::Awake() {
    _clock = &engine().time();
    transform().WatchRotation(&_mayBeOffCourse);
}

void Bullet::OnDestroy() { transform().WatchRotation(nullptr); }

void Bullet::Update() {
    if (_isReady) OnUpdate();
    if (!_lifetimeRunning) return;
    _lived += _clock->DeltaTime();
    if (_lived + kTimeSnap < TimeDestroy()) return;
    _lifetimeRunning = false;
    OnLifetimeEnd();
}

void Bullet::OnUpdate() {
    if (!_body) FlightStep();
    TurnTowardsFlight();
}

void Bullet::FlightStep() {
    // Scaled time: shots slow down in slow motion and stand still while paused.
    const float step = _clock->DeltaTime() * Speed();
    engine::Vec3 p = transform().Position();
    p.x += x * step;
    p.y += y * step;
    transform().SetPosition(p);
}

void Bullet::TurnTowardsFlight() {
    if (x != _angleX || y != _angleY) {
        _angle = AngleOf(x, y);
        _angleX = x;
        _angleY = y;
        _mayBeOffCourse = true;
    }
    // Found on course, and nothing has turned the shot since: it still is, and its object (a
    // memory fetch for each of a thousand shots) need not be read.
    if (!_mayBeOffCourse) return;
    const engine::Transform& t = transform();
    const float current = t.Rotation();
    const float off = engine::ShortestTurn(current, _angle);
    // Already on course (the usual case): leave the pose alone rather than rewrite it, down to
    // the last bits the body's radians give back. A rewritten pose is a teleport of the body.
    if (std::fabs(off) < kOnCourseDegrees) {
        _mayBeOffCourse = t.Parent() != nullptr;  // a parent's turn would not be told
        return;
    }
    // Tells _mayBeOffCourse through the watch: the next frame looks again.
    transform().SetRotation(current + engine::Clamp(off, -Speed(), Speed()));
}

Entity* Bullet::FighterOf(engine::Collider2D& collider) {
    // Only the fighter's own (body) object carries the Entity: hand, weapon and leg do not.
    return collider.gameObject().GetComponent<Entity>();
}

bool Bullet::IsArenaSolid(const engine::Collider2D& collider) {
    // The guard holds a shot at these: flying on, it would hang there for its whole lifetime.
    return !collider.IsTrigger() && (collider.CategoryBits() & layers::kShotStop) != 0;
}

void Bullet::OnTriggerEnter2D(engine::Collider2D& other) { OnTrigger(other); }

void Bullet::OnTrigger(engine::Collider2D& collider) {
    Entity* fighter = FighterOf(collider);
    if (!fighter) {
        engine::GameObject& other = collider.gameObject();
        if (other.CompareTag("Ground") || IsArenaSolid(collider)) {
            DestroyBullet(true);
        } else if (other.CompareTag("Ball")) {
            if (auto* ball = other.GetComponent<BallObsracle>())
                ball->OnForce(other.transform().Position().x - HitPosition().x);
        }
        return;
    }
    if (fighter == Owner()) return;
    ShowImpactOnce();
    ReportHit(*fighter, HitKind::Shot);
    const Entity* owner = Owner();
    fighter->OnDamaged(HitDirection(), owner ? owner->Damage() : 0, 0.0f);
    DestroyBullet(false);
}

void Bullet::ShowImpactOnce() {
    if (_isSpawnEffect) return;
    ShowImpactEffect();
    _isSpawnEffect = true;
}

void Bullet::DestroyBullet(bool isSpawnEffect) {
    if (isSpawnEffect) ShowImpactOnce();
    engine().Destroy(gameObject());
}

void Bullet::OnLifetimeEnd() {
    // Set first: a shot that hit nothing vanishes without an impact.
    _destroyByTime = true;
    if (IsSpawnEffectLine()) {
        DestroyBullet(true);
    } else {
        engine().Destroy(gameObject());
    }
}

void Bullet::ShowAppearEffect() {
    const auto& blue = Effects().appearBlue;
    const auto& red = Effects().appearRed;
    if (!blue || !red) return;
    const Entity* owner = Owner();
    const Hands* hand = owner ? owner->Hand() : nullptr;
    const engine::Vec3 at = hand ? hand->WeaponPos() : transform().Position();
    engine().Instantiate(_ownerBlue ? blue : red, at);
}

void Bullet::ShowFollowEffect() {
    const auto& blue = Effects().followBlue;
    const auto& red = Effects().followRed;
    if (!blue || !red) return;
    engine().Instantiate(_ownerBlue ? blue : red, transform());
}

void Bullet::ShowImpactEffect() {
    if (_destroyByTime) return;
    const auto& blue = Effects().impactBlue;
    const auto& red = Effects().impactRed;
    if (!blue || !red) return;
    engine().Instantiate(_ownerBlue ? blue : red, HitPosition());
}

}  // namespace game

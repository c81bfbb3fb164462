/*
 * Carries a fighter from start-up through jumps, hits, stun and shots to the end of its round.
 * Start fills the components and either runs OnStart at once or leaves it to onStartGame; until
 * that sets the ready flag, Update does nothing. Touching ground raises a floor flag that the
 * upright correction and the jump read and a jump clears. Damage that empties the hit points
 * installs UpdateStun as the state routine, which counts down to OnIdle. The base OnUpdate does
 * not run that routine, so a subclass has to call RunUpdateCallback or a stun never ends.
 */
#include "game/fighters/entity.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/physics/collision_2d.h"
#include "game/audio/sound_manager.h"
#include "game/catalogue/prefabs_factory.h"
#include "game/core/event_handler.h"
#include "game/core/game_manager.h"
#include "game/fighters/hands.h"
#include "game/fighters/leg.h"
#include "game/fighters/weapon.h"

namespace game {

namespace {
constexpr float kUprightSpin = 200.0f;  // degrees per second
constexpr const char* kGroundTag = "Ground";

// Returns null for an empty template, so callers check before using the result. The offset is
// local to the parent and leans with a tilted body.
engine::GameObject* SpawnAbove(const engine::Template& effect, engine::Transform& parent) {
    if (!effect) return nullptr;
    engine::GameObject& o = parent.gameObject().engine().Instantiate(effect, parent);
    o.transform().SetLocalPosition({0, 1, 0});
    o.transform().SetLocalEulerAngles({});
    return &o;
}
}  // namespace

Entity::Entity() : _updateCallback(&Entity::DoNothing) {}

// Stores the weapon id without building the weapon. The caller arms the hand itself, since
// SetWeaponID with this same id would return early.
void Entity::Wire(const EntityWiring& w) {
    _entityConfig = w.config;
    _rid = w.rid;
    _hingeJoint = w.hingeJoint;
    _legCollider = w.legCollider;
    _bodyCollider = w.bodyCollider;
    _hand = w.hand;
    _leg = w.leg;
    _weaponID = w.weaponID;
}

Hands* Entity::Hand() const { return _hand.Get(); }
Leg* Entity::GetLeg() const { return _leg.Get(); }
engine::Collider2D* Entity::LegCollider() const { return _legCollider.Get(); }
engine::Collider2D* Entity::Collider2D() const { return _bodyCollider.Get(); }
engine::Rigidbody2D* Entity::Rigidbody() const { return _rid.Get(); }
engine::HingeJoint2D* Entity::HingeJoint() const { return _hingeJoint.Get(); }

bool Entity::CanJump() const {
    const Leg* leg = _leg.Get();
    return leg && leg->CanJump();
}

int Entity::Damage() const { return _damageCmp.DamageMax(); }

int Entity::MaxHp() const { return _entityConfig.Hp(); }

void Entity::SetWeaponID(game::WeaponID id) {
    if (id == _weaponID) return;
    _weaponID = id;
    if (Hands* hand = Hand()) hand->InitHand(id);
}

// The installed routine is the only record of a stun, so a SetUpdate to anything else ends it,
// whatever time remains.
bool Entity::IsStunning() const { return _updateCallback == &Entity::UpdateStun; }

void Entity::Start() {
    if (_isPreview) {
        // A shop display never takes part in a match, however the last match ended.
        InitCmp();
        return;
    }
    if (GameManager::IsReadyAll()) {
        OnStart();
    } else {
        EventHandler::onStartGame.Subscribe(this, &Entity::OnStartGame);
        // Nothing rights a waiting fighter, so it stands still until the match starts instead
        // of toppling over on the ready screen.
        if (engine::Rigidbody2D* body = Rigidbody()) body->SetFreezeRotation(true);
    }
    InitCmp();
}

void Entity::InitCmp() {
    _damageCmp.Construct(_entityConfig.Damage(), _entityConfig.Damage());
    // MaxHp is virtual, so a subclass's bonus counts: 100 configured plus 20 extra starts the
    // fighter at 120 of 120.
    _hpCmp.Construct(MaxHp());
    // Set after the construction, so building the hit points raises nothing.
    _hpCmp.SetChangedCallback([this](HpComponent& cmp) { OnHpChanged(cmp); });
}

void Entity::OnStart() {
    if (engine::Rigidbody2D* body = Rigidbody()) body->SetFreezeRotation(false);
    Hands* hand = Hand();
    engine::HingeJoint2D* hinge = HingeJoint();
    if (!hand || !hinge) return;
    // The rest angle and the anchor must be captured before _isReady is set, because the frames it
    // lets through write the anchor back. Without a hand or hinge the fighter stays unready.
    _defaultHandAngle = hand->GetAngle();
    _anchorHingeJoint = engine::Vec3(hinge->Anchor());
    _isReady = true;
}

void Entity::OnStartGame() { OnStart(); }

void Entity::OnHpChanged(HpComponent&) { EventHandler::OnHpEntityChanged(this); }

void Entity::Update() {
    if (!_isFinish && _isReady && !_isPreview) OnUpdate();
}

void Entity::OnUpdate() {
    FixRotation();
    FixAnchorHingeJoint();
}

void Entity::RunUpdateCallback() {
    if (_updateCallback) (this->*_updateCallback)();
}

void Entity::FixRotation() {
    if (!_isCollisionGround) return;
    engine::Rigidbody2D* rb = Rigidbody();
    if (!rb) return;
    // Spins the body the short way round to upright: at 30 degrees it gets -200, at 300 it gets
    // +200. Angles outside both ranges, such as 355, keep their spin, limited to 200 either way.
    const float z = engine::NormalizeDegrees(transform().Rotation());
    if (z > 0 && z < 170) {
        rb->SetAngularVelocity(-kUprightSpin);
    } else if (z >= 180 && z <= 350) {
        rb->SetAngularVelocity(kUprightSpin);
    }
    rb->SetAngularVelocity(engine::Clamp(rb->AngularVelocity(), -kUprightSpin, kUprightSpin));
}

void Entity::FixAnchorHingeJoint() {
    if (engine::HingeJoint2D* hinge = HingeJoint()) hinge->SetAnchor(_anchorHingeJoint.xy());
}

// Leaving the ground does not lower the flag, so a fighter knocked upward by a hit still gets the
// upright correction.
void Entity::OnCollisionEnter2D(const engine::Collision2D& collision) {
    if (collision.gameObject && collision.gameObject->CompareTag(kGroundTag)) _isCollisionGround = true;
}

void Entity::OnTriggerStay2D(engine::Collider2D& other) {
    if (other.gameObject().CompareTag(kGroundTag)) _isCollisionGround = true;
}

void Entity::OnJump() {
    // Either the leg's contact or the body's flag allows the jump. The push follows the body's own
    // up axis, so a leaning fighter leaps sideways.
    if (!CanJump() && !_isCollisionGround) return;
    SoundManager::PlaySound(SoundID::Jump);
    if (engine::Rigidbody2D* rb = Rigidbody())
        rb->AddForce(transform().Up() * _entityConfig.Force(), engine::ForceMode::Force);
    _isCollisionGround = false;
}

// The push comes before the stun check and always has an upward part: direction -1 with force 200
// adds (-200, 200).
void Entity::OnDamaged(int direction, int damage, float force) {
    if (engine::Approximately(force, 0.0f)) force = _entityConfig.ForceDamage();
    if (engine::Rigidbody2D* rb = Rigidbody())
        rb->AddForce(engine::Vec2(static_cast<float>(direction), 1.0f) * force, engine::ForceMode::Force);
    // A stunned fighter is pushed but not hurt.
    if (IsStunning()) return;
    // Capped at what is left: a hit of 50 on 35 points removes 35. SetCount notifies listeners
    // before the zero check below starts the stun.
    damage = std::min(damage, _hpCmp.Count());
    _hpCmp.SetCount(_hpCmp.Count() - damage);
    if (_hpCmp.Count() <= 0) OnStun();
}

void Entity::OnStun() {
    const PrefabsFactory* factory = PrefabsFactory::Instance();
    if (factory) {
        if (engine::GameObject* effect = SpawnAbove(factory->StunEffect, transform())) {
            _stunEffect = effect->Handle();
            engine().Destroy(*effect, _entityConfig.StunTime());
        }
    }
    // Effect and countdown share StunTime, and the stun runs even when no effect could be made.
    // Installing UpdateStun also drops an attack being wound up.
    _remainTime = _entityConfig.StunTime();
    SetUpdate(&Entity::UpdateStun);
}

void Entity::UpdateStun() {
    _remainTime -= engine().time().DeltaTime();
    if (_remainTime <= 0) OnIdle();
}

void Entity::OnIdle() {
    // Half plus one is above zero even for tiny totals: 35 gives 18, 1 gives 1. The routine stays
    // UpdateStun here, so an override has to install another.
    if (IsStunning()) _hpCmp.SetCount(_hpCmp.Total() / 2 + 1);
}

void Entity::Finish() {
    // Final: a second call must not stack another bubble.
    if (_isFinish) return;
    _isFinish = true;
    if (const PrefabsFactory* factory = PrefabsFactory::Instance())
        SpawnAbove(factory->GetRandomEmotion(EmotionType::Sad), transform());
}

void Entity::OnPreviewShop(game::WeaponID id) {
    // Set before Start runs, this flag also keeps the display from subscribing to the match start.
    _isPreview = true;
    SetUpdate(&Entity::DoNothing);
    SetWeaponID(id);
    if (Hands* hand = Hand()) hand->SetAngle({0, 0, 45});
    // Every body of the display stands still, the leg on its hinge included.
    for (engine::Rigidbody2D* rb : gameObject().GetComponentsInChildren<engine::Rigidbody2D>(true))
        rb->SetBodyType(engine::BodyType::Static);
}

void Entity::FireWeapon(Entity* opponent) {
    Hands* hand = Hand();
    const PrefabsFactory* factory = PrefabsFactory::Instance();
    // Without a hand, weapon or factory nothing happens, not even the sound.
    if (!hand || !hand->Weapon() || !factory) return;
    const engine::Vec3 p = hand->WeaponPos();
    const engine::Vec2 d2 = hand->Direction();
    const engine::Vec3 d(d2, 0);
    const std::string kind = hand->WeaponName();
    bool muzzle = true;
    if (kind == "Poleax") {
        SoundManager::PlaySound(SoundID::Poleax);
        factory->GetBulletParaball(*this, p, d, opponent);
        muzzle = false;
    } else if (kind == "Cannon") {
        SoundManager::PlaySound(SoundID::Cannon);
        factory->GetBulletCannon(*this, p, d);
    } else if (kind == "Laser") {
        SoundManager::PlaySound(SoundID::Shot);
        factory->GetLasetBullet(*this, p, d);
    } else {
        SoundManager::PlaySound(SoundID::Shot);
        factory->GetBullet(*this, p, d);
    }
    // The thrown axe skips the flash. An aim of (0, 1) turns it by 90 degrees, (-1, 0) by 180.
    if (muzzle && factory->EffectWeapon) {
        engine::GameObject& flash = engine().Instantiate(factory->EffectWeapon, p);
        // The flash blooms along +x: turn it with the aim.
        flash.transform().SetRotation(std::atan2(d2.y, d2.x) * engine::kRadToDeg);
    }
}

// An override must call this, or the event keeps a listener that no longer exists.
void Entity::OnDestroy() { EventHandler::onStartGame.Unsubscribe(this, &Entity::OnStartGame); }

}  // namespace game

// The base of every fighter: one dynamic body held on a hinge, with a hand that carries the
// weapon and a leg that senses the floor. Shared here: start-up, the per-frame upright
// correction and hinge-anchor hold, the body's floor flag, the jump push, hit points and
// damage, knock-back, stun and recovery, the end of a fighter's round and the still preview.
#pragma once

#include "engine/physics/collider_2d.h"
#include "engine/physics/hinge_joint_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/scene/component.h"
#include "engine/scene/engine.h"
#include "game/core/enums.h"
#include "game/fighters/damage_cmp.h"
#include "game/fighters/entity_config.h"
#include "game/fighters/hp_component.h"

namespace game {

class Hands;
class Leg;

// What a fighter template wires into its Entity.
struct EntityWiring {
    EntityConfig config;
    engine::Rigidbody2D* rid = nullptr;
    engine::HingeJoint2D* hingeJoint = nullptr;
    engine::Collider2D* legCollider = nullptr;
    engine::Collider2D* bodyCollider = nullptr;
    Hands* hand = nullptr;
    Leg* leg = nullptr;
    game::WeaponID weaponID = game::WeaponID::Weapon1;
};

class Entity : public engine::Component {
public:
    // A state routine: one operation of this fighter, run once per frame by the subclass.
    using Routine = void (Entity::*)();

    Entity();
    ~Entity() override = default;

    void Wire(const EntityWiring& wiring);

    // --- what other parts read ---
    const EntityConfig& Config() const { return _entityConfig; }
    HpComponent& HpCmp() { return _hpCmp; }
    const HpComponent& HpCmp() const { return _hpCmp; }
    const DamageCmp& GetDamageCmp() const { return _damageCmp; }
    Hands* Hand() const;
    Leg* GetLeg() const;
    engine::Collider2D* LegCollider() const;
    // The body's own collider.
    engine::Collider2D* Collider2D() const;
    engine::Rigidbody2D* Rigidbody() const;
    engine::HingeJoint2D* HingeJoint() const;
    // The leg's floor contact.
    bool CanJump() const;
    // Damage dealt per hit (EntityConfig.Damage in the base).
    virtual int Damage() const;
    // Hit points at the start of a round (EntityConfig.Hp in the base).
    virtual int MaxHp() const;

    game::WeaponID WeaponID() const { return _weaponID; }
    // A different id re-arms the hand; the current one does nothing.
    void SetWeaponID(game::WeaponID id);

    void SetUpdate(Routine routine) { _updateCallback = routine; }
    Routine UpdateCallback() const { return _updateCallback; }
    bool IsStunning() const;

    bool IsReady() const { return _isReady; }
    bool IsFinish() const { return _isFinish; }
    bool IsPreview() const { return _isPreview; }
    // Touched the floor since the last jump.
    bool IsCollisionGround() const { return _isCollisionGround; }
    float RemainTime() const { return _remainTime; }
    engine::Vec3 DefaultHandAngle() const { return _defaultHandAngle; }

    // --- what other parts call ---
    // A hit: direction -1 or +1 (horizontal sense of the push), force 0 = own ForceDamage.
    void OnDamaged(int direction, int damage, float force);
    // Ends this fighter's part in the round: no more per-frame work or controls.
    void Finish();
    // Turns the fighter into a still display holding weapon `id`: every body static, no
    // per-frame work, no controls, whatever the state of the match flags.
    void OnPreviewShop(game::WeaponID id);
    // Listener of onStartGame.
    void OnStartGame();
    void OnHpChanged(HpComponent& cmp);

    // --- overridable behaviour ---
    virtual void InitCmp();
    virtual void OnStart();
    virtual void OnUpdate();
    virtual void OnJump();
    virtual void OnAttack() {}
    virtual void OnIdle();
    virtual void OnStun();
    virtual void UpdateStun();

    void FixRotation();
    void FixAnchorHingeJoint();

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
    void OnTriggerStay2D(engine::Collider2D& other) override;

    void DoNothing() {}
    // Runs the current state routine.
    void RunUpdateCallback();
    void SetCollisionGround(bool value) { _isCollisionGround = value; }
    void SetRemainTime(float value) { _remainTime = value; }
    void AddRemainTime(float delta) { _remainTime += delta; }

    // Fires the held weapon from its muzzle along the hand's aim, by the weapon's kind;
    // `opponent` is handed to a thrown axe.
    void FireWeapon(Entity* opponent);

private:
    EntityConfig _entityConfig;
    engine::Ref<engine::Rigidbody2D> _rid;
    engine::Ref<engine::HingeJoint2D> _hingeJoint;
    engine::Ref<engine::Collider2D> _legCollider;
    engine::Ref<engine::Collider2D> _bodyCollider;
    bool _isReady = false;
    HpComponent _hpCmp;
    DamageCmp _damageCmp;
    bool _isPreview = false;
    Routine _updateCallback = nullptr;
    game::WeaponID _weaponID = game::WeaponID::Weapon1;
    engine::Vec3 _anchorHingeJoint;
    bool _isFinish = false;
    bool _isCollisionGround = false;
    engine::Ref<Hands> _hand;
    engine::Ref<Leg> _leg;
    engine::Vec3 _defaultHandAngle;
    engine::ObjectHandle _stunEffect;
    float _remainTime = 0;
    bool _subscribedStart = false;
};

}  // namespace game

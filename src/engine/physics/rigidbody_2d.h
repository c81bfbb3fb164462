// A Box2D body driven by physics and mirrored onto its object's transform.
//
// The body is created in Awake at the object's world pose and destroyed with the object;
// deactivating the object (or disabling this component) takes the body out of the world
// until it is enabled again. Every setter may be called before Awake (while a template is
// still being built): the values are kept and applied when the body is made.
//
// Pose: after each physics step an awake dynamic or kinematic body writes its position (x, y;
// z is kept) and rotation to the transform. When code sets the object's world pose between
// steps, the body is teleported there before the next step (velocities are kept).
//
// Drawing: the object, and the children that have no body of their own, are drawn between the
// body's poses before and after the last step (see PhysicsWorld), so 50 steps a second look
// smooth under 60 frames. Position() and the transform stay the stepped pose.
//
// Bodies moved by code. Box2D makes no contact at all between two bodies that are not
// dynamic, sensors included: a kinematic or static trigger never notices static ground or
// walls. A projectile that flies by code and must see the ground, the walls or other static
// triggers therefore uses a Dynamic body with GravityScale 0 and moves it by SetVelocity,
// MovePosition or its transform; with a trigger collider it pushes nothing. A kinematic body
// is the right choice for things that carry dynamic bodies (elevators, moving platforms).
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/pooled.h"
#include "engine/scene/transform.h"

class b2Body;

namespace engine {

class Collider2D;
class HingeJoint2D;
class PhysicsWorld;

enum class BodyType { Dynamic, Kinematic, Static };

// Force: applied over the next physics step (velocity changes by F × step ÷ mass).
// Impulse: changes the momentum at once (velocity changes by I ÷ mass).
enum class ForceMode { Force, Impulse };

class Rigidbody2D : public Component, public DrawOffsetSource {
public:
    Rigidbody2D() = default;
    ~Rigidbody2D() override;

    BodyType GetBodyType() const { return type_; }
    // May be switched at run time, e.g. to Static for a still preview (velocities are zeroed).
    void SetBodyType(BodyType type);

    // Mass in kg: from the colliders' density unless overridden. An override keeps the
    // centre of mass and scales the rotational inertia with it; it survives collider changes.
    float Mass() const;
    void SetMass(float mass);
    Vec2 CenterOfMass() const;  // world

    float GravityScale() const { return gravityScale_; }
    void SetGravityScale(float scale);
    float LinearDamping() const { return linearDamping_; }
    void SetLinearDamping(float damping);
    float AngularDamping() const { return angularDamping_; }
    void SetAngularDamping(float damping);
    bool FreezeRotation() const { return freezeRotation_; }
    void SetFreezeRotation(bool freeze);
    // Continuous collision against other moving bodies, for fast small objects.
    bool IsBullet() const { return bullet_; }
    void SetBullet(bool bullet);
    bool SleepingAllowed() const { return sleepingAllowed_; }
    void SetSleepingAllowed(bool allowed);

    Vec2 Velocity() const;
    void SetVelocity(Vec2 velocity);
    // Degrees per second, counter-clockwise positive.
    float AngularVelocity() const;
    void SetAngularVelocity(float degreesPerSecond);

    // Ignored on static bodies. Both wake the body.
    void AddForce(Vec2 force, ForceMode mode = ForceMode::Force);
    // Torque in newton-metres (Force) or angular impulse (Impulse), counter-clockwise positive.
    void AddTorque(float torque, ForceMode mode = ForceMode::Force);

    // The body's world position and rotation (degrees); the object's before the body exists.
    Vec2 Position() const;
    float Rotation() const;
    // Where the body stood when the contacts being told now were found. Box2D finds a step's
    // contacts before it moves the bodies, and they are told after the step: while they are,
    // this is the body's position when that step began. At any other time it is the object's
    // position, where the next step will begin.
    Vec2 ContactPosition() const;
    // Moves the body to `position` during the next step by giving it the velocity that gets
    // it there, so it pushes what lies in its way; its velocity is restored after the step.
    // A move farther than Box2D lets a body travel in one step (about 2 units) is a jump.
    // Meant for kinematic bodies and for dynamic bodies flown by code.
    void MovePosition(Vec2 position);
    // Turns the body to `degrees` (counter-clockwise, not wrapped: 720 is two turns on) during
    // the next step by giving it the angular velocity that gets it there, so colliders on it
    // sweep through what lies in their way instead of jumping over it; its angular velocity is
    // restored after the step. A turn of more than a quarter per step is a jump.
    void MoveRotation(float degrees);

    void WakeUp();
    bool IsAwake() const;

    // The underlying body, or null before Awake and after destruction.
    b2Body* Body() const { return body_; }

    bool DrawOffset(Affine2& offset) const override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class PhysicsWorld;
    friend class Collider2D;
    friend class HingeJoint2D;

    PhysicsWorld& World() const;
    void ApplyMassOverride();
    void ApplyPendingMotion();

    b2Body* body_ = nullptr;
    BodyType type_ = BodyType::Dynamic;
    float massOverride_ = -1;  // negative: mass from the colliders
    float gravityScale_ = 1;
    float linearDamping_ = 0;
    float angularDamping_ = 0.05f;
    bool freezeRotation_ = false;
    bool bullet_ = false;
    bool sleepingAllowed_ = true;

    // Motion requested before the body exists.
    Vec2 pendingVelocity_;
    float pendingAngularVelocity_ = 0;  // radians per second
    Vec2 pendingForce_, pendingImpulse_;
    float pendingTorque_ = 0, pendingAngularImpulse_ = 0;

    // MovePosition and MoveRotation: targets for the next step and the velocities to restore
    // after it.
    void QueueMove();
    bool moveRequested_ = false;
    bool moveRestore_ = false;
    bool movePosition_ = false;
    bool moveRotation_ = false;
    Vec2 moveTarget_;
    float rotationTarget_ = 0;  // radians
    Vec2 velocityBeforeMove_;
    float angularVelocityBeforeMove_ = 0;

    PooledVector<Collider2D*> colliders_;  // colliders whose fixtures live on this body
};

}  // namespace engine

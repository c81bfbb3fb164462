/*
 * Drives a Box2D body from a scene component. Settings live in fields and are forwarded whenever
 * the body exists, while motion asked for earlier collects in the pending fields. Awake makes the
 * body, replays the settings, gathers the colliders and only then applies the mass and the pending
 * motion. Moves towards a target are stored here and queued with the physics world. Angles are
 * degrees at the interface and radians in Box2D and in the stored fields.
 */
#include "engine/physics/rigidbody_2d.h"

#include <box2d/box2d.h>

#include <algorithm>

#include "engine/physics/collider_2d.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/engine.h"

namespace engine {

namespace {

// Dynamic leaves the switch for the final return, so a value outside the enum also gives a dynamic
// body.
b2BodyType ToBox2D(BodyType type) {
    switch (type) {
        case BodyType::Kinematic: return b2_kinematicBody;
        case BodyType::Static: return b2_staticBody;
        case BodyType::Dynamic: break;
    }
    return b2_dynamicBody;
}

b2Vec2 ToB2(Vec2 v) { return {v.x, v.y}; }

}  // namespace

Rigidbody2D::~Rigidbody2D() = default;

PhysicsWorld& Rigidbody2D::World() const { return engine().physics(); }

void Rigidbody2D::Awake() {
    // Made disabled; OnEnable, which follows at once for an enabled component, switches it on.
    body_ = World().CreateBody(transform(), this, false);
    transform().SetDrawOffsetSource(this);
    body_->SetType(ToBox2D(type_));
    body_->SetGravityScale(gravityScale_);
    body_->SetLinearDamping(linearDamping_);
    body_->SetAngularDamping(angularDamping_);
    body_->SetFixedRotation(freezeRotation_);
    body_->SetBullet(bullet_);
    body_->SetSleepingAllowed(sleepingAllowed_);

    // Colliders of this subtree that woke before this body (or made a body of their own
    // before a rigidbody existed) move onto it; the ones still asleep attach when they wake.
    gameObject().ForEachInChildren<Collider2D>(true, [this](Collider2D* c) {
        if (!c->fixture_ && !c->pending_) return;  // disabled or not awake yet
        // Skips colliders already on this body and those whose nearest rigidbody up the hierarchy
        // is another one, so a nested body keeps its own colliders.
        if (c->rigidbody_ == this || c->gameObject().GetComponentInParent<Rigidbody2D>() != this) return;
        c->Detach();
        c->Attach();
    });
    // Must follow the attaching, because new fixtures make Box2D recompute the mass, and precede
    // the pending motion, because an impulse is divided by the mass in force at that moment.
    ApplyMassOverride();
    ApplyPendingMotion();
    // Hinges (and colliders elsewhere) that were waiting for this body need not wait for a step.
    World().AttachPending();
}

void Rigidbody2D::OnEnable() {
    if (!body_) return;
    body_->SetEnabled(true);
    for (Collider2D* c : colliders_) c->TellWatch();
}

// The body keeps its fixtures and velocity while disabled, but Box2D drops its contacts and leaves
// it out of the simulation.
void Rigidbody2D::OnDisable() {
    if (!body_) return;
    body_->SetEnabled(false);
    for (Collider2D* c : colliders_) c->TellWatch();
}

// The colliders' back pointers are cleared while the list still names them, and the transform lets
// go of this object as its draw offset source, so neither is left pointing at a component that is
// gone.
void Rigidbody2D::OnDestroy() {
    if (moveRequested_) World().ForgetBody(*this);
    moveRequested_ = false;
    for (Collider2D* c : colliders_) c->rigidbody_ = nullptr;
    colliders_.clear();
    World().DestroyBody(body_);  // its fixtures and joints go with it
    body_ = nullptr;
    transform().SetDrawOffsetSource(nullptr);
}

// Velocities are set before impulses are added, since setting one afterwards would overwrite the
// impulse. With a pending velocity of 2, an impulse of 3 and a mass of 1.5, the body starts at 2 +
// 3 / 1.5 = 4.
void Rigidbody2D::ApplyPendingMotion() {
    if (pendingVelocity_ != Vec2{}) body_->SetLinearVelocity(ToB2(pendingVelocity_));
    if (pendingAngularVelocity_ != 0) body_->SetAngularVelocity(pendingAngularVelocity_);
    if (pendingForce_ != Vec2{}) body_->ApplyForceToCenter(ToB2(pendingForce_), true);
    if (pendingImpulse_ != Vec2{}) body_->ApplyLinearImpulseToCenter(ToB2(pendingImpulse_), true);
    if (pendingTorque_ != 0) body_->ApplyTorque(pendingTorque_, true);
    if (pendingAngularImpulse_ != 0) body_->ApplyAngularImpulse(pendingAngularImpulse_, true);
    pendingVelocity_ = pendingForce_ = pendingImpulse_ = {};
    pendingAngularVelocity_ = pendingTorque_ = pendingAngularImpulse_ = 0;
}

// ---------------------------------------------------------------- settings

void Rigidbody2D::SetBodyType(BodyType type) {
    if (type_ == type) return;
    type_ = type;
    if (!body_) return;
    body_->SetType(ToBox2D(type));  // recomputes the mass from the fixtures
    // Has no effect unless the new type is dynamic; massOverride_ is kept, so switching back to
    // dynamic restores it.
    ApplyMassOverride();
}

// Box2D reports 0 for static and kinematic bodies, even with an override set. Before the body
// exists, 0 means that no override was given.
float Rigidbody2D::Mass() const {
    if (body_) return body_->GetMass();
    return std::max(massOverride_, 0.0f);
}

void Rigidbody2D::SetMass(float mass) {
    // Stays above zero because a negative value means "no override" and Box2D turns a mass of zero
    // into 1.
    massOverride_ = std::max(mass, 1e-6f);
    ApplyMassOverride();
}

Vec2 Rigidbody2D::CenterOfMass() const {
    if (!body_) return Position();
    b2Vec2 c = body_->GetWorldCenter();
    return {c.x, c.y};
}

// Must run again after anything that makes Box2D recompute the mass. Repeating it is harmless, as
// the ratio is then 1. Example: mass 2, centre at (1, 0) and inertia 2.5 give 0.5 about the
// centre; an override of 4 doubles that to 1 and adds 4 × 1 for the offset, making 5.
void Rigidbody2D::ApplyMassOverride() {
    if (!body_ || massOverride_ < 0 || body_->GetType() != b2_dynamicBody) return;
    b2MassData data;
    body_->GetMassData(&data);
    // Box2D's inertia is about the body origin; scale the part about the centre of mass.
    const float offset2 = b2Dot(data.center, data.center);
    const float aboutCenter = data.I - data.mass * offset2;
    // A body without mass has nothing to scale, so the ratio stays 1 instead of dividing by zero.
    const float ratio = data.mass > 0 ? massOverride_ / data.mass : 1.0f;
    data.mass = massOverride_;
    // Rounding in the subtraction above can leave a tiny negative inertia, hence the floor at
    // zero.
    data.I = std::max(aboutCenter * ratio, 0.0f) + massOverride_ * offset2;
    body_->SetMassData(&data);
}

void Rigidbody2D::SetGravityScale(float scale) {
    gravityScale_ = scale;
    if (body_) body_->SetGravityScale(scale);
}

void Rigidbody2D::SetLinearDamping(float damping) {
    // Negative damping would speed the body up, so it is raised to zero.
    linearDamping_ = std::max(damping, 0.0f);
    if (body_) body_->SetLinearDamping(linearDamping_);
}

void Rigidbody2D::SetAngularDamping(float damping) {
    angularDamping_ = std::max(damping, 0.0f);
    if (body_) body_->SetAngularDamping(angularDamping_);
}

void Rigidbody2D::SetFreezeRotation(bool freeze) {
    freezeRotation_ = freeze;
    if (!body_) return;
    body_->SetFixedRotation(freeze);  // also recomputes the mass
    ApplyMassOverride();
}

void Rigidbody2D::SetBullet(bool bullet) {
    bullet_ = bullet;
    if (body_) body_->SetBullet(bullet);
}

void Rigidbody2D::SetSleepingAllowed(bool allowed) {
    sleepingAllowed_ = allowed;
    // Forbidding sleep also wakes a body that is asleep.
    if (body_) body_->SetSleepingAllowed(allowed);
}

// ---------------------------------------------------------------- motion

Vec2 Rigidbody2D::Velocity() const {
    // Pending impulses are not included here; they show in the velocity only once the body is
    // made.
    if (!body_) return pendingVelocity_;
    b2Vec2 v = body_->GetLinearVelocity();
    return {v.x, v.y};
}

void Rigidbody2D::SetVelocity(Vec2 velocity) {
    if (body_) body_->SetLinearVelocity(ToB2(velocity));
    else pendingVelocity_ = velocity;
}

float Rigidbody2D::AngularVelocity() const {
    // The pending value is in radians too, so one conversion serves both cases.
    return (body_ ? body_->GetAngularVelocity() : pendingAngularVelocity_) * kRadToDeg;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
    if (body_) body_->SetAngularVelocity(degreesPerSecond * kDegToRad);
    else pendingAngularVelocity_ = degreesPerSecond * kDegToRad;
}

// Calls made before the body exists add up per mode. For a mass of 2 and a step of 0.02 s, a Force
// of 10 changes the velocity by 0.1 and an Impulse of 10 by 5. Box2D ignores both on bodies that
// are not dynamic.
void Rigidbody2D::AddForce(Vec2 force, ForceMode mode) {
    if (!body_) {
        (mode == ForceMode::Force ? pendingForce_ : pendingImpulse_) += force;
        return;
    }
    // Box2D clears forces after every step: a Force acts for exactly one step.
    if (mode == ForceMode::Force) body_->ApplyForceToCenter(ToB2(force), true);
    else body_->ApplyLinearImpulseToCenter(ToB2(force), true);
}

void Rigidbody2D::AddTorque(float torque, ForceMode mode) {
    if (!body_) {
        (mode == ForceMode::Force ? pendingTorque_ : pendingAngularImpulse_) += torque;
        return;
    }
    if (mode == ForceMode::Force) body_->ApplyTorque(torque, true);
    else body_->ApplyAngularImpulse(torque, true);
}

// This is the body's origin, which differs from CenterOfMass when the colliders sit off centre.
Vec2 Rigidbody2D::Position() const {
    if (!body_) return transform().Position().xy();
    b2Vec2 p = body_->GetPosition();
    return {p.x, p.y};
}

Vec2 Rigidbody2D::ContactPosition() const {
    if (body_ && World().IsTellingStep()) return World().StepStartOf(*body_);
    // Reads the transform rather than the body, because code may have moved the object since the
    // last step and the body follows only before the next one.
    return transform().Position().xy();
}

float Rigidbody2D::Rotation() const { return body_ ? body_->GetAngle() * kRadToDeg : transform().Rotation(); }

void Rigidbody2D::MovePosition(Vec2 position) {
    if (!body_) {  // nothing to fly yet: the body will simply be made there
        transform().SetPosition({position, transform().Position().z});
        return;
    }
    // A second call before the step replaces the target; the targets do not add up.
    moveTarget_ = position;
    movePosition_ = true;
    QueueMove();
}

void Rigidbody2D::MoveRotation(float degrees) {
    if (!body_) {
        transform().SetRotation(degrees);
        return;
    }
    rotationTarget_ = degrees * kDegToRad;
    moveRotation_ = true;
    QueueMove();
}

// Queues the body once, however many moves are requested; movePosition_ and moveRotation_ record
// which targets count. OnDestroy relies on the same flag to withdraw the request.
void Rigidbody2D::QueueMove() {
    if (moveRequested_) return;
    moveRequested_ = true;
    World().QueueMove(*this);
}

bool Rigidbody2D::DrawOffset(Affine2& offset) const { return body_ && World().DrawOffsetOf(*body_, offset); }

void Rigidbody2D::WakeUp() {
    if (body_) body_->SetAwake(true);
}

bool Rigidbody2D::IsAwake() const { return body_ && body_->IsAwake(); }

}  // namespace engine

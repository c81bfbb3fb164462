/*
 * Keeps one Box2D revolute joint in step with the component's settings. Enabling tries to build
 * it, and if a needed body is not there yet the hinge goes into the physics world's queue. Limit,
 * motor and torque setters write the field and then adjust a live joint in place, while anchors,
 * connected body and collision go through a destroy and rebuild. Fields are in degrees and Box2D
 * works in radians, so values are converted at each crossing.
 */
#include "engine/physics/hinge_joint_2d.h"

#include <box2d/box2d.h>

#include <algorithm>

#include "engine/core/log.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody_2d.h"

namespace engine {

namespace {

// A world point in the rigid frame (position, rotation) of a body's object.
Vec2 IntoFrame(const Transform& frame, Vec2 world) {
    // Scale is left out because a Box2D body has none. With the frame at (2, 0) turned 90 degrees,
    // world point (2, 3) gives the difference (0, 3) and the local point (3, 0).
    return (world - frame.Position().xy()).Rotated(-frame.Rotation());
}

}  // namespace

HingeJoint2D::~HingeJoint2D() = default;

PhysicsWorld& HingeJoint2D::World() const { return engine().physics(); }

void HingeJoint2D::OnEnable() {
    if (!TryCreate()) World().QueueJoint(*this);
}

void HingeJoint2D::OnDisable() {
    // Leave the queue before dropping the joint, so that a disabled hinge is not still waiting to
    // be made.
    World().ForgetJoint(*this);
    DestroyJoint();
}

void HingeJoint2D::OnDestroy() {
    World().ForgetJoint(*this);
    DestroyJoint();
}

// False means only "a body is still missing, queue me". True also covers hinges that can't be made
// at all, so check joint_ to learn whether a joint exists.
bool HingeJoint2D::TryCreate() {
    if (joint_) return true;
    Rigidbody2D* own = gameObject().GetComponent<Rigidbody2D>();
    if (!own) {
        log::Warning("HingeJoint2D on '" + gameObject().Name() + "' has no Rigidbody2D");
        return true;  // nothing to wait for
    }
    if (!own->body_) return false;
    Rigidbody2D* connected = nullptr;
    b2Body* other = World().GroundBody();
    if (hasConnectedBody_) {
        connected = connected_.Get();
        if (!connected) return true;  // the connected body is gone: the hinge stays broken
        if (!connected->body_) return false;
        other = connected->body_;
    }

    const Transform& self = transform();
    const Vec2 worldAnchor = self.TransformPoint(anchor_);
    // In automatic mode this overwrites the stored connected anchor at each build. With no
    // connected body the stored value is the world point itself.
    if (autoConfigure_)
        connectedAnchor_ = connected ? connected->transform().InverseTransformPoint(worldAnchor) : worldAnchor;
    const Vec2 worldConnected = connected ? connected->transform().TransformPoint(connectedAnchor_) : connectedAnchor_;
    const float otherRotation = connected ? connected->transform().Rotation() : 0.0f;
    // Taken once and kept through rebuilds, so changing an anchor doesn't zero the angle. Made at
    // 30 degrees against 10, the reference is 20; rebuilt at 50 against 10, the hinge still reads
    // 20.
    if (!referenceKnown_) {
        referenceAngle_ = (self.Rotation() - otherRotation) * kDegToRad;
        referenceKnown_ = true;
    }

    b2RevoluteJointDef def;
    // Box2D measures the angle of B relative to A, so this object must be B for JointAngle to
    // describe its own rotation. WorldAnchor relies on the same order.
    def.bodyA = other;
    def.bodyB = own->body_;
    // A world point goes in unchanged as the ground body's local anchor, which requires that body
    // to sit unrotated at the origin.
    const Vec2 localA = connected ? IntoFrame(connected->transform(), worldConnected) : worldConnected;
    const Vec2 localB = IntoFrame(self, worldAnchor);
    def.localAnchorA = {localA.x, localA.y};
    def.localAnchorB = {localB.x, localB.y};
    def.referenceAngle = referenceAngle_;
    def.enableLimit = useLimits_;
    // Box2D needs lower <= upper, so limits given as (30, -10) are passed on as -10 to 30.
    def.lowerAngle = std::min(lowerAngle_, upperAngle_) * kDegToRad;
    def.upperAngle = std::max(lowerAngle_, upperAngle_) * kDegToRad;
    def.enableMotor = useMotor_;
    def.motorSpeed = motorSpeed_ * kDegToRad;
    def.maxMotorTorque = maxMotorTorque_;
    def.collideConnected = enableCollision_;
    def.userData.pointer = reinterpret_cast<uintptr_t>(this);
    joint_ = static_cast<b2RevoluteJoint*>(World().World().CreateJoint(&def));
    return true;
}

void HingeJoint2D::DestroyJoint() {
    if (!joint_) return;
    World().World().DestroyJoint(joint_);
    joint_ = nullptr;
}

void HingeJoint2D::Recreate() {
    // Only a joint that exists (or is waiting for its bodies) is remade; a disabled one picks
    // the new values up when it is enabled.
    if (!joint_) return;
    // This also clears joint_; otherwise TryCreate would return early and nothing would be
    // rebuilt.
    DestroyJoint();
    if (!TryCreate()) World().QueueJoint(*this);
}

// ---------------------------------------------------------------- settings

void HingeJoint2D::SetConnectedBody(Rigidbody2D* body) {
    // Both are compared because a destroyed connected body also reads as null: the flag tells that
    // case from a hinge to the world.
    if (hasConnectedBody_ == (body != nullptr) && connected_.Get() == body) return;
    connected_ = Ref<Rigidbody2D>(body);
    hasConnectedBody_ = body != nullptr;
    referenceKnown_ = false;  // the angle is now measured against another body
    Recreate();
}

void HingeJoint2D::SetAnchor(Vec2 anchor) {
    if (anchor_ == anchor) return;
    anchor_ = anchor;
    Recreate();
}

void HingeJoint2D::SetConnectedAnchor(Vec2 anchor) {
    // Comes before the equality test, so passing the current value still pins the anchor.
    autoConfigure_ = false;
    if (connectedAnchor_ == anchor) return;
    connectedAnchor_ = anchor;
    Recreate();
}

void HingeJoint2D::SetUseLimits(bool use) {
    useLimits_ = use;
    if (joint_) joint_->EnableLimit(use);
}

void HingeJoint2D::SetLimits(float lowerDegrees, float upperDegrees) {
    lowerAngle_ = lowerDegrees;
    upperAngle_ = upperDegrees;
    if (joint_)
        joint_->SetLimits(std::min(lowerDegrees, upperDegrees) * kDegToRad,
                          std::max(lowerDegrees, upperDegrees) * kDegToRad);
}

void HingeJoint2D::SetUseMotor(bool use) {
    useMotor_ = use;
    if (joint_) joint_->EnableMotor(use);
}

void HingeJoint2D::SetMotorSpeed(float degreesPerSecond) {
    motorSpeed_ = degreesPerSecond;
    if (joint_) joint_->SetMotorSpeed(degreesPerSecond * kDegToRad);
}

void HingeJoint2D::SetMaxMotorTorque(float torque) {
    maxMotorTorque_ = std::max(torque, 0.0f);
    if (joint_) joint_->SetMaxMotorTorque(maxMotorTorque_);
}

void HingeJoint2D::SetEnableCollision(bool enable) {
    if (enableCollision_ == enable) return;
    enableCollision_ = enable;
    Recreate();
}

// ---------------------------------------------------------------- state

float HingeJoint2D::JointAngle() const { return joint_ ? joint_->GetJointAngle() * kRadToDeg : 0; }

float HingeJoint2D::JointSpeed() const { return joint_ ? joint_->GetJointSpeed() * kRadToDeg : 0; }

Vec2 HingeJoint2D::WorldAnchor() const {
    // Without a joint the anchor comes from the object's transform; with one, from the simulated
    // body.
    if (!joint_) return transform().TransformPoint(anchor_);
    b2Vec2 p = joint_->GetAnchorB();
    return {p.x, p.y};
}

}  // namespace engine

// A hinge (Box2D revolute joint) between the Rigidbody2D on this object and a connected
// rigidbody, or a fixed point of the world when none is connected.
//
// Anchor is a point in this object's local space; ConnectedAnchor is in the connected
// object's local space, or in world space when connected to the world. Both are scaled by
// their object's lossy scale (signed), so the hinge of a mirrored object mirrors too.
// With AutoConfigureConnectedAnchor (the default) the connected anchor is computed whenever
// the joint is made so that both anchors start on the same world point.
//
// Box2D cannot move an anchor of an existing joint, so changing Anchor (or ConnectedAnchor,
// the connected body or EnableCollision) remakes the joint, keeping its other settings and
// its reference angle; setting the value it already has does nothing. Angles are in degrees
// and measure this body's rotation relative to the connected one since the joint was first
// made. The joint is made once both bodies exist and removed when this component is
// disabled, its object deactivated or either body destroyed.
#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/engine.h"

class b2RevoluteJoint;

namespace engine {

class PhysicsWorld;
class Rigidbody2D;

class HingeJoint2D : public Component {
public:
    HingeJoint2D() = default;
    ~HingeJoint2D() override;

    Rigidbody2D* ConnectedBody() const { return connected_.Get(); }
    // Null connects the hinge to the world.
    void SetConnectedBody(Rigidbody2D* body);

    Vec2 Anchor() const { return anchor_; }
    void SetAnchor(Vec2 anchor);
    Vec2 ConnectedAnchor() const { return connectedAnchor_; }
    // Also turns AutoConfigureConnectedAnchor off, as the value is now chosen by hand.
    void SetConnectedAnchor(Vec2 anchor);
    bool AutoConfigureConnectedAnchor() const { return autoConfigure_; }
    void SetAutoConfigureConnectedAnchor(bool automatic) { autoConfigure_ = automatic; }

    bool UseLimits() const { return useLimits_; }
    void SetUseLimits(bool use);
    float LowerAngle() const { return lowerAngle_; }
    float UpperAngle() const { return upperAngle_; }
    void SetLimits(float lowerDegrees, float upperDegrees);

    bool UseMotor() const { return useMotor_; }
    void SetUseMotor(bool use);
    float MotorSpeed() const { return motorSpeed_; }  // degrees per second
    void SetMotorSpeed(float degreesPerSecond);
    float MaxMotorTorque() const { return maxMotorTorque_; }
    void SetMaxMotorTorque(float torque);

    // Whether the two jointed bodies still collide with each other.
    bool EnableCollision() const { return enableCollision_; }
    void SetEnableCollision(bool enable);

    // Current angle (degrees) and angular speed (degrees per second) of the hinge; 0 while
    // the joint does not exist.
    float JointAngle() const;
    float JointSpeed() const;
    // World position of the anchor on this body.
    Vec2 WorldAnchor() const;
    bool IsConnected() const { return joint_ != nullptr; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class PhysicsWorld;

    PhysicsWorld& World() const;
    // Makes the joint when both bodies exist; returns whether it exists afterwards.
    bool TryCreate();
    void DestroyJoint();
    void Recreate();

    b2RevoluteJoint* joint_ = nullptr;
    bool pending_ = false;  // in the world's list of joints waiting for their bodies
    Ref<Rigidbody2D> connected_;
    bool hasConnectedBody_ = false;  // a body was named (the joint is not to the world)
    Vec2 anchor_;
    Vec2 connectedAnchor_;
    bool autoConfigure_ = true;
    bool useLimits_ = false;
    float lowerAngle_ = 0, upperAngle_ = 0;
    bool useMotor_ = false;
    float motorSpeed_ = 0;
    float maxMotorTorque_ = 10000;
    bool enableCollision_ = false;
    bool referenceKnown_ = false;
    float referenceAngle_ = 0;  // radians, fixed when the joint is first made
};

}  // namespace engine

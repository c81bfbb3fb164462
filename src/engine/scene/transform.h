// A game object's place in the world: parent, children and local position, rotation, scale.
//
// The world is 2D with a depth coordinate: rotation is about the z axis (degrees,
// counter-clockwise), scale is applied in x and y (a negative x mirrors the object and
// flips the sense of its children's rotations), and z only orders things front to back.
// World values are derived from the parent chain on every read, so they are never stale.
//
// Drawing may place an object a little off its world pose: a physics body is drawn between its
// last two steps (see Rigidbody2D), and so is everything under it that has no body of its own.
// Game logic always reads the world pose; only renderers, and what must line up with them on
// screen (a camera that follows a fighter), read the drawn one.
#pragma once

#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/pooled.h"

namespace engine {

class GameObject;

// 2D affine matrix [a c tx; b d ty]: maps local (x, y) to parent space.
struct Affine2 {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
    Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Vec2 ApplyVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    Affine2 operator*(const Affine2& o) const;
    Affine2 Inverse() const;
    float Determinant() const { return a * d - b * c; }
};

// What shifts a subtree for drawing: set on a transform by the component that owns its pose.
class DrawOffsetSource {
public:
    // False when the subtree is drawn where it is; else the rigid motion from its world pose
    // to its drawn one, in `offset`.
    virtual bool DrawOffset(Affine2& offset) const = 0;

protected:
    ~DrawOffsetSource() = default;
};

class Transform {
public:
    explicit Transform(GameObject& owner);
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& gameObject() const { return owner_; }

    Transform* Parent() const { return parent_; }
    // Re-parents this transform; with worldPositionStays the world pose is kept.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    const PooledVector<Transform*>& Children() const { return children_; }
    int ChildCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const;
    // Direct child by object name, or nullptr.
    Transform* Find(std::string_view name) const;
    bool IsChildOf(const Transform& ancestor) const;
    // Position among the parent's children; later siblings draw on top in the interface.
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(parent_ ? parent_->ChildCount() - 1 : 0); }
    Transform& Root();

    Vec3 LocalPosition() const { return localPosition_; }
    void SetLocalPosition(Vec3 p) { localPosition_ = p; }
    Vec3 LocalEulerAngles() const { return localEuler_; }
    void SetLocalEulerAngles(Vec3 e) {
        localEuler_ = e;
        NoteTurned();
    }
    Vec3 LocalScale() const { return localScale_; }
    void SetLocalScale(Vec3 s) { localScale_ = s; }

    // A root's world pose is its local one: inline, as most objects with bodies are roots.
    Vec3 Position() const { return parent_ ? PositionUnderParent() : localPosition_; }
    void SetPosition(Vec3 world) {
        if (parent_) SetPositionUnderParent(world);
        else localPosition_ = world;
    }
    // World rotation about z in degrees (not normalised).
    float Rotation() const { return parent_ ? RotationUnderParent() : localEuler_.z; }
    void SetRotation(float worldDegrees) {
        if (parent_) SetRotationUnderParent(worldDegrees);
        else localEuler_.z = worldDegrees;
        NoteTurned();
    }
    // SetPosition({position, Position().z}) and SetRotation(degrees) in one, giving back in
    // both what Position().xy() and Rotation() read after it (under a parent the round trip
    // through its matrix may change the last bit). The parent's chain is worked out once
    // instead of for every read and write: physics writes every moving body's pose each step.
    void SetPose2D(Vec2& position, float& degrees);
    // From here on `*turned` is set whenever this transform's world rotation may have changed:
    // a rotation written, a new parent, a pose from physics at another angle. A component that
    // keeps an answer about the rotation learns from it when to look again, without reading the
    // transform every frame. A parent's own turn is not told: under a parent, read the rotation.
    // One watcher at a time; null ends it, and the watcher must end it before it is destroyed.
    void WatchRotation(bool* turned) { rotationWatch_ = turned; }
    // World Euler angles: x and y are the local ones, z the world rotation normalised to [0, 360).
    Vec3 EulerAngles() const;
    void SetEulerAngles(Vec3 e);
    // Product of the scales up the chain (x and y may be negative).
    Vec3 LossyScale() const;

    // Unit vectors of the local y and x axes in world space.
    Vec2 Up() const;
    Vec2 Right() const;

    Vec2 TransformPoint(Vec2 local) const { return LocalToWorld().Apply(local); }
    Vec2 InverseTransformPoint(Vec2 world) const { return LocalToWorld().Inverse().Apply(world); }
    Vec2 TransformDirection(Vec2 local) const;

    Affine2 LocalMatrix() const;
    Affine2 LocalToWorld() const;

    // +1, or -1 when an odd number of mirrors lie between the world and this transform's content.
    float MirrorSign() const;

    // Drawing: the source nearest up the chain (this transform included) decides the offset.
    // The source must be cleared (null) before it is destroyed.
    void SetDrawOffsetSource(const DrawOffsetSource* source) { drawOffsetSource_ = source; }
    // False when this transform is drawn at its world pose; else the offset to its drawn one.
    bool DrawOffset(Affine2& offset) const;
    // LocalToWorld as drawn.
    Affine2 DrawLocalToWorld() const;
    // The world position as drawn (z as Position()).
    Vec3 DrawPosition() const;

private:
    Vec3 PositionUnderParent() const;
    void SetPositionUnderParent(Vec3 world);
    float RotationUnderParent() const;
    void SetRotationUnderParent(float worldDegrees);
    void DetachFromParent();
    void NoteTurned() const {
        if (rotationWatch_) *rotationWatch_ = true;
    }
    // Cosine and sine of an angle in degrees. The answer for the last angle asked is kept:
    // world values are derived on every read, and the same turn is asked for again and again.
    void CosSin(float degrees, float& cs, float& sn) const;

    // What a world position or rotation read needs comes first and together: physics, shots
    // and their guards read or write it every step, and one memory fetch then serves it all.
    Transform* parent_ = nullptr;
    Vec3 localPosition_{};
    Vec3 localEuler_{};
    Vec3 localScale_{1, 1, 1};
    GameObject& owner_;
    PooledVector<Transform*> children_;  // in the engine's memory
    const DrawOffsetSource* drawOffsetSource_ = nullptr;
    bool* rotationWatch_ = nullptr;
    mutable float cachedDegrees_ = 0, cachedCos_ = 1, cachedSin_ = 0;
};

}  // namespace engine

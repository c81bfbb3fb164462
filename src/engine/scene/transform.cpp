/*
 * Turns local poses into world poses and back by walking the parent chain. Positions go through 2D
 * matrices, while rotation, scale and depth are combined separately as plain numbers. Changes to
 * the tree keep the parent's child list and the child's parent pointer in step and tell the
 * engine. Code that can alter the rotation also sets the watcher's flag, and drawing adds an
 * optional offset on top of the world pose.
 */
#include "engine/scene/transform.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>

#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"

namespace engine {

// The right-hand matrix is applied first, so parent * child maps child space outward.
Affine2 Affine2::operator*(const Affine2& o) const {
    return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
            b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
}

Affine2 Affine2::Inverse() const {
    float det = Determinant();
    // A flattened matrix, such as one with a zero scale, has no inverse; the identity is returned
    // instead.
    if (std::fabs(det) < 1e-12f) return {};
    float inv = 1.0f / det;
    Affine2 r;
    r.a = d * inv;
    r.b = -b * inv;
    r.c = -c * inv;
    r.d = a * inv;
    r.tx = -(r.a * tx + r.c * ty);
    r.ty = -(r.b * tx + r.d * ty);
    return r;
}

Transform::Transform(GameObject& owner)
    : owner_(owner), children_(PoolAllocator<Transform*>(owner.engine().Memory())) {}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_ || parent == this) return;
    if (parent && parent->IsChildOf(*this)) return;  // would make a cycle
    // Only what is kept is worked out: objects made under a parent and objects torn down
    // keep their local pose.
    Vec3 worldPos, lossy;
    float worldRot = 0;
    if (worldPositionStays) {
        // Read before detaching, since these values depend on the old parent.
        worldPos = Position();
        worldRot = Rotation();
        lossy = LossyScale();
    }
    owner_.engine().NoteHierarchyChanged(owner_);  // the tree it leaves
    DetachFromParent();
    parent_ = parent;
    if (parent_) parent_->children_.push_back(this);
    owner_.engine().NoteHierarchyChanged(owner_);  // the tree it joins
    owner_.RefreshActiveInHierarchy();
    NoteTurned();
    if (!worldPositionStays) return;
    Vec3 parentLossy = parent_ ? parent_->LossyScale() : Vec3::One();
    // A world scale of 2 under a parent of 4 becomes 0.5 locally. Under a zero scale no quotient
    // exists, so the world value is stored; local z scale stays as it was.
    localScale_ = {parentLossy.x != 0 ? lossy.x / parentLossy.x : lossy.x,
                   parentLossy.y != 0 ? lossy.y / parentLossy.y : lossy.y, localScale_.z};
    SetRotation(worldRot);
    SetPosition(worldPos);
}

// Tells the engine nothing, so the caller must report the change.
void Transform::DetachFromParent() {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    parent_ = nullptr;
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= ChildCount()) return nullptr;
    return children_[static_cast<size_t>(index)];
}

Transform* Transform::Find(std::string_view name) const {
    for (Transform* child : children_)
        if (child->gameObject().Name() == name) return child;
    return nullptr;
}

// The walk starts at this transform, so it counts as a child of itself.
bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == &ancestor) return true;
    return false;
}

int Transform::SiblingIndex() const {
    if (!parent_) return 0;
    const auto& siblings = parent_->children_;
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    siblings.erase(std::find(siblings.begin(), siblings.end(), this));
    owner_.engine().NoteHierarchyChanged(owner_);
    // Clamped after the removal, so the index is the final place: with three children, 9 becomes
    // 2, the last.
    index = std::clamp(index, 0, static_cast<int>(siblings.size()));
    siblings.insert(siblings.begin() + index, this);
}

Transform& Transform::Root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return *t;
}

void Transform::CosSin(float degrees, float& cs, float& sn) const {
    // Compared bit for bit, so -0 and NaN get their own answers.
    if (std::bit_cast<uint32_t>(degrees) != std::bit_cast<uint32_t>(cachedDegrees_)) {
        const float rad = degrees * kDegToRad;
        cachedCos_ = std::cos(rad);
        cachedSin_ = std::sin(rad);
        cachedDegrees_ = degrees;
    }
    cs = cachedCos_;
    sn = cachedSin_;
}

// Scales, then turns, then moves: at 90 degrees with scale (2, 1), the point (1, 0) lands at (0,
// 2) from the local position.
Affine2 Transform::LocalMatrix() const {
    float cs, sn;
    CosSin(localEuler_.z, cs, sn);
    return {cs * localScale_.x, sn * localScale_.x, -sn * localScale_.y,
            cs * localScale_.y, localPosition_.x,   localPosition_.y};
}

Affine2 Transform::LocalToWorld() const {
    Affine2 m = LocalMatrix();
    for (const Transform* p = parent_; p; p = p->parent_) m = p->LocalMatrix() * m;
    return m;
}

// Needs a parent. Depth is a plain sum up the chain, untouched by scale.
Vec3 Transform::PositionUnderParent() const {
    Vec2 xy = parent_->LocalToWorld().Apply(localPosition_.xy());
    float z = localPosition_.z;
    for (const Transform* p = parent_; p; p = p->parent_) z += p->localPosition_.z;
    return {xy, z};
}

void Transform::SetPositionUnderParent(Vec3 world) {
    Vec2 local = parent_->LocalToWorld().Inverse().Apply(world.xy());
    localPosition_ = {local, world.z - parent_->Position().z};
}

void Transform::SetPose2D(Vec2& position, float& degrees) {
    if (!parent_) {
        localPosition_ = {position, localPosition_.z};
        // Bit for bit: a body flown at a fixed angle gives back the same one step after step.
        if (std::bit_cast<uint32_t>(degrees) != std::bit_cast<uint32_t>(localEuler_.z)) NoteTurned();
        localEuler_.z = degrees;
        return;
    }
    NoteTurned();
    // The very operations of SetPositionUnderParent, SetRotationUnderParent and the two reads,
    // with what they share worked out once.
    const Affine2 parentToWorld = parent_->LocalToWorld();
    // Both depth sums add in the order Position() does, so rounding matches too.
    float parentZ = parent_->localPosition_.z;
    for (const Transform* p = parent_->parent_; p; p = p->parent_) parentZ += p->localPosition_.z;
    float z = localPosition_.z;
    for (const Transform* p = parent_; p; p = p->parent_) z += p->localPosition_.z;
    localPosition_ = {parentToWorld.Inverse().Apply(position), z - parentZ};
    const float parentDegrees = parent_->Rotation();
    const float mirror = parent_->MirrorSign();
    // Under a mirrored parent at 30 degrees, a world angle of 50 is stored as -20 and reads back
    // as 30 + 20 = 50.
    localEuler_.z = (degrees - parentDegrees) * mirror;
    position = parentToWorld.Apply(localPosition_.xy());
    degrees = parentDegrees + mirror * localEuler_.z;
}

float Transform::MirrorSign() const {
    float sign = 1;
    // Two negative scales make a half turn, not a mirror, so the sign of the product decides.
    for (const Transform* t = this; t; t = t->parent_)
        if (t->localScale_.x * t->localScale_.y < 0) sign = -sign;
    return sign;
}

// Parent at 30 and mirrored, local angle 20: the world angle is 10. The parent's Rotation()
// recurses up to the root.
float Transform::RotationUnderParent() const {
    // A mirrored parent turns its children the other way round.
    return parent_->Rotation() + parent_->MirrorSign() * localEuler_.z;
}

void Transform::SetRotationUnderParent(float worldDegrees) {
    // The sign is its own inverse, so multiplying undoes it. SetRotation tells the watcher.
    localEuler_.z = (worldDegrees - parent_->Rotation()) * parent_->MirrorSign();
}

Vec3 Transform::EulerAngles() const { return {localEuler_.x, localEuler_.y, NormalizeDegrees(Rotation())}; }

void Transform::SetEulerAngles(Vec3 e) {
    localEuler_.x = e.x;
    localEuler_.y = e.y;
    SetRotation(e.z);
}

// Multiplies axis by axis and ignores rotation: a child turned 90 degrees under scale (2, 1) still
// reports 2 in x.
Vec3 Transform::LossyScale() const {
    Vec3 s = localScale_;
    for (const Transform* p = parent_; p; p = p->parent_) {
        s.x *= p->localScale_.x;
        s.y *= p->localScale_.y;
        s.z *= p->localScale_.z;
    }
    return s;
}

bool Transform::DrawOffset(Affine2& offset) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t->drawOffsetSource_) return t->drawOffsetSource_->DrawOffset(offset);
    return false;
}

Affine2 Transform::DrawLocalToWorld() const {
    Affine2 offset;
    // The offset works in world space, so it goes on the left.
    return DrawOffset(offset) ? offset * LocalToWorld() : LocalToWorld();
}

Vec3 Transform::DrawPosition() const {
    const Vec3 p = Position();
    Affine2 offset;
    return DrawOffset(offset) ? Vec3{offset.Apply(p.xy()), p.z} : p;
}

// Follows the whole matrix, mirrors included, whereas Right and Up use the angle alone: at angle 0
// with x scale -1, local (1, 0) gives (-1, 0) here but Right() stays (1, 0).
Vec2 Transform::TransformDirection(Vec2 local) const { return LocalToWorld().ApplyVector(local).Normalized(); }

Vec2 Transform::Up() const {
    float cs, sn;
    CosSin(Rotation(), cs, sn);
    return {-sn, cs};
}

Vec2 Transform::Right() const {
    float cs, sn;
    CosSin(Rotation(), cs, sn);
    return {cs, sn};
}

}  // namespace engine

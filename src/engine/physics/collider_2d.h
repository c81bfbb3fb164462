// Base of the 2D colliders: one Box2D fixture with its material, filter and trigger flag.
//
// A collider lives on the Rigidbody2D of its own object or of the nearest parent (a
// compound body: the shape is placed at the collider object's pose relative to that body).
// A collider with no rigidbody above it gets a static body of its own at its object's pose,
// which follows the object when code moves it. Components of a template may wake in any
// order, so a collider whose rigidbody has not woken yet waits and is attached when that
// rigidbody wakes or at the start of the next physics step.
//
// Sizes and offsets are scaled by the object's lossy scale when the shape is made: sizes by
// its absolute value, offsets by the signed value, so the colliders of a mirrored object
// mirror with it. Changing a shape property rebuilds the fixture; changing the object's
// scale later does not (call Rebuild()).
//
// Disabling the component or deactivating its object removes the fixture from the world;
// contacts it had end with Exit notifications to the other side.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/pooled.h"

class b2Body;
class b2Fixture;
class b2Shape;
struct b2AABB;

namespace engine {

class Collider2D;
class PhysicsWorld;
class Rigidbody2D;
struct ShapeStorage;

// What a ray along a collider's last step (PhysicsWorld::RaycastAlong) asks first, kept up to
// date by the collider in the asker's own memory: a guard that reads it beside its own fields
// answers for a shot in open air without a look at the shot's collider, fixture or body, three
// memory fetches for every guarded shot at every step.
class ColliderWatch {
public:
    // The watched collider; null before it is watched and once it is gone.
    Collider2D* Collider() const { return collider_; }

private:
    friend class Collider2D;
    friend class PhysicsWorld;
    Collider2D* collider_ = nullptr;
    // The box Box2D keeps around the shape over its last step; null while the collider has no
    // fixture in the broad phase (none yet, or its body disabled).
    const b2AABB* sweptBox_ = nullptr;
    // Whether a contact of the collider may exist: set whenever Box2D pairs it (only a pair the
    // filter lets through becomes a contact), cleared when its body is seen to have none.
    bool mayHaveContacts_ = true;
};

// An axis-aligned box in world space.
struct Bounds2D {
    Vec2 min, max;
    Vec2 Center() const { return (min + max) * 0.5f; }
    Vec2 Size() const { return max - min; }
    Vec2 Extents() const { return (max - min) * 0.5f; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
};

class Collider2D : public Component {
public:
    ~Collider2D() override;

    // A trigger reports overlaps (OnTrigger*2D) and pushes nothing.
    bool IsTrigger() const { return isTrigger_; }
    void SetTrigger(bool trigger);
    // Centre of the shape in the object's local space (before scaling).
    Vec2 Offset() const { return offset_; }
    void SetOffset(Vec2 offset);
    float Friction() const { return friction_; }
    void SetFriction(float friction);
    // Restitution: 0 stops dead, 1 bounces back at full speed.
    float Bounciness() const { return bounciness_; }
    void SetBounciness(float bounciness);
    // Mass per unit area; the body's mass comes from its colliders unless overridden.
    float Density() const { return density_; }
    void SetDensity(float density);

    // Two colliders touch only when each one's category is in the other's mask.
    uint16_t CategoryBits() const { return categoryBits_; }
    void SetCategoryBits(uint16_t bits);
    uint16_t MaskBits() const { return maskBits_; }
    void SetMaskBits(uint16_t bits);

    // The rigidbody whose body carries this collider (or will once it wakes); null for a
    // collider with a static body of its own.
    Rigidbody2D* AttachedRigidbody() const;
    // World-space box around the shape as the object stands now.
    Bounds2D Bounds() const;
    // Whether the shape, as placed in the world now, contains the point.
    bool OverlapPoint(Vec2 point) const;

    // Remakes the fixture from the current properties and the object's current scale.
    void Rebuild();

    // Keeps `watch` up to date from now on (for RaycastAlong). One watch at a time: a new one
    // ends the last, null ends it, and a watcher must end its watch before it goes.
    void Watch(ColliderWatch* watch);

    b2Fixture* Fixture() const { return fixture_; }

protected:
    Collider2D() = default;

    // Where the shape goes in the frame it is built in: centre and angle (radians) in that
    // frame, and the absolute scale to apply to sizes.
    struct Placement {
        Vec2 center;
        float angle = 0;
        Vec2 scale{1, 1};
    };
    // Builds this collider's shape into `storage` and returns it.
    virtual const b2Shape& BuildShape(const Placement& placement, ShapeStorage& storage) const = 0;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class PhysicsWorld;
    friend class Rigidbody2D;

    PhysicsWorld& World() const;
    // Placement of the shape in the frame of a body at (bodyPosition, bodyRotation degrees).
    Placement PlacementIn(Vec2 bodyPosition, float bodyRotationDegrees) const;
    // Creates the fixture now if the body it belongs on exists; otherwise waits in the
    // world's queue.
    void Attach();
    // Creates the fixture if it can; false while its rigidbody has no body yet.
    bool TryAttach();
    void Detach();
    void ApplyFilter();
    // Tells the watch where the fixture's swept box is, after the fixture or its body's
    // enabled state changed.
    void TellWatch();

    b2Fixture* fixture_ = nullptr;
    ColliderWatch* watch_ = nullptr;
    Rigidbody2D* rigidbody_ = nullptr;  // body owner while attached to a rigidbody
    b2Body* ownBody_ = nullptr;         // static body of a collider without a rigidbody
    bool pending_ = false;              // waiting for its rigidbody to wake
    // The world's StepCount when the fixture was made or last refiltered (see Refilter).
    int filteredAtStep_ = -1;
    // A collider whose contacts with this one are ignored, and where this one stands in its
    // list: a fighter ignores each of its live shots, and a dying shot leaves the fighter's
    // list in constant time instead of by a search of it.
    struct IgnoredPartner {
        Collider2D* collider;
        uint32_t back;  // index of the mirror entry in collider->ignoring_
    };
    // A few entries each, and a fighter's keeps its capacity; in the engine's memory, so a
    // shot's is recycled with it.
    PooledVector<IgnoredPartner> ignoring_;

    bool isTrigger_ = false;
    Vec2 offset_;
    float friction_ = 0.4f;
    float bounciness_ = 0;
    float density_ = 1;
    uint16_t categoryBits_ = 0x0001;
    uint16_t maskBits_ = 0xFFFF;
};

}  // namespace engine

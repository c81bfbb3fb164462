// The 2D physics world of one engine, on Box2D.
//
// Step(seconds), called by the engine once per fixed step after every FixedUpdate:
//   1. colliders and hinges waiting for their bodies are attached
//   2. bodies whose object was moved by code since the last step are teleported to it
//      (and woken); MovePosition requests set the velocities that reach their targets
//   3. the Box2D world steps; its contact callbacks only record what began and ended
//   4. awake dynamic and kinematic bodies write their pose to their objects, parents first
//      (a body under a parent object writes even asleep, so a moving parent cannot drag it)
//   5. the recorded begins and ends are dispatched in the order they happened: solid pairs
//      to OnCollisionEnter2D / Exit2D, pairs with a trigger to OnTriggerEnter2D / Exit2D,
//      each side told about the other (Box2D found them where the bodies stood when the step
//      began, which Rigidbody2D::ContactPosition gives while they are told)
//   6. every pair still touching gets OnCollisionStay2D or OnTriggerStay2D on both sides,
//      including pairs that began in this step; pairs whose bodies are all asleep (or
//      static) are skipped, as nothing about them changes, and so are pairs where neither
//      object has a component with that hook when the stays are collected
//
// Notifications go to the enabled components (started or not) of the collider's own object
// (not to a parent rigidbody's object), as long as that object is alive and active. An
// object destroyed by an earlier notification gets no further ones; the other side still
// gets what was already recorded for the pair, but no more stays with it. Contacts of an
// object that is being destroyed end silently. Contacts that end between steps (a collider
// disabled by code) are told after the next step. Nothing is created or destroyed inside
// the Box2D step, and the dispatch reuses its buffers, so a steady-state step does not
// allocate.
//
// Drawing between steps. Each body keeps its pose from before and after the last step. The
// engine sets, every frame, how far its clock has gone into the next step (DrawFraction), and
// the body's object and the children that follow it are drawn that far between the two poses:
// one step behind the simulation, but moving on every drawn frame. Where code has placed the
// object since the step (a teleport, a respawn, a pose set by hand), position and rotation
// each separately, it is drawn where it was placed, not smeared across the jump; a body made,
// moved by code or jumped by MovePosition before a step begins that step from where it was put.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/math.h"

class b2Body;
class b2Fixture;
class b2World;

namespace engine {

class Engine;
class GameObject;
class Transform;
struct Affine2;
class Collider2D;
class ColliderWatch;
class Rigidbody2D;
class HingeJoint2D;
class Component;
struct Collision2D;

struct RaycastHit2D {
    Collider2D* collider = nullptr;
    Rigidbody2D* rigidbody = nullptr;  // the collider's attached rigidbody, if any
    Vec2 point;                        // world
    Vec2 normal;                       // surface normal at the hit, facing the ray
    float distance = 0;                // from the origin
    float fraction = 0;                // distance ÷ the ray's length
};

class PhysicsWorld {
public:
    explicit PhysicsWorld(Engine& engine);
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // One fixed step of `seconds`; contact notifications of the step are dispatched after it.
    void Step(float seconds);
    int StepCount() const { return stepCount_; }

    Vec2 Gravity() const;
    void SetGravity(Vec2 gravity);  // default (0, -9.81)
    int VelocityIterations() const { return velocityIterations_; }
    int PositionIterations() const { return positionIterations_; }
    void SetIterations(int velocityIterations, int positionIterations);
    // Stops (or, with ignore = false, restores) contacts between the two colliders. A contact
    // they have now ends at the next step. Forgotten when either collider is destroyed.
    void IgnoreCollision(Collider2D& a, Collider2D& b, bool ignore = true);
    bool IsIgnoring(const Collider2D& a, const Collider2D& b) const;

    // --- queries (on the world as of the last step; colliders disabled or filtered out by
    // `mask` against their category are skipped, triggers unless asked for). A ray that
    // starts inside a shape does not hit that shape.
    std::optional<RaycastHit2D> Raycast(Vec2 origin, Vec2 direction, float distance, uint16_t mask = 0xFFFF,
                                        bool hitTriggers = false);
    // The nearest hit along the ray among the colliders that `collider` can touch: the pair
    // passes the contact filter (categories and masks, ignored pairs, joints that do not
    // collide, two bodies neither of which is dynamic); `mask` and `hitTriggers` as for
    // Raycast. Colliders on `collider`'s own body are never hit. A ray that lies inside the
    // box `collider` swept in the last step (as one along the body's last step does) is
    // answered from the pairs Box2D keeps for it, a handful of shapes, instead of a walk of
    // the whole world. The answer is the same either way, except that a collider made or
    // un-ignored since the last step joins those pairs only in the next one.
    std::optional<RaycastHit2D> RaycastFrom(const Collider2D& collider, Vec2 origin, Vec2 direction, float distance,
                                            uint16_t mask = 0xFFFF, bool hitTriggers = false);
    // RaycastFrom(collider, origin, movement, |movement|, mask, hitTriggers) for the collider
    // `watch` watches (see Collider2D::Watch), the ray along a body's step; a plain Raycast when
    // it watches none. While the collider has no pairs at all and its box holds the ray beyond
    // doubt (a shot in open air), nothing can be hit, and the answer comes from the watch alone,
    // without the ray being worked out: every guarded shot asks this every step.
    std::optional<RaycastHit2D> RaycastAlong(ColliderWatch& watch, Vec2 origin, Vec2 movement, uint16_t mask = 0xFFFF,
                                             bool hitTriggers = false);
    // Every hit along the ray, nearest first, into `hits` (cleared first). Returns the count.
    int RaycastAll(Vec2 origin, Vec2 direction, float distance, std::vector<RaycastHit2D>& hits, uint16_t mask = 0xFFFF,
                   bool hitTriggers = false);
    // Colliders overlapping the circle / the box (size, turned by angleDegrees) into
    // `results` (cleared first). Returns the count.
    int OverlapCircle(Vec2 center, float radius, std::vector<Collider2D*>& results, uint16_t mask = 0xFFFF,
                      bool hitTriggers = false);
    int OverlapBox(Vec2 center, Vec2 size, float angleDegrees, std::vector<Collider2D*>& results,
                   uint16_t mask = 0xFFFF, bool hitTriggers = false);

    // Tells `receiver`'s object that `other` entered it, exactly as a trigger contact that
    // begins would (for guards that find a skipped trigger by a ray cast). Immediate.
    void SendTriggerEnter(Collider2D& receiver, Collider2D& other);

    // True while the notifications of a step are being told (see Rigidbody2D::ContactPosition).
    bool IsTellingStep() const { return tellingStep_; }

    // How far (0..1) drawing is between the poses before and after the last step; set by the
    // engine each frame from its step accumulator. 1, the stepped pose, until it is first set.
    float DrawFraction() const { return drawFraction_; }
    void SetDrawFraction(float fraction) { drawFraction_ = Clamp01(fraction); }

    // With no bodies in it (a menu, or between a round's scenes), replaces the world by a new
    // one, so what it does from here on does not depend on what it did before: Box2D hands out
    // its broad-phase proxies, and so orders its contacts, by its history. A scene built twice
    // (a replay) or on two devices steps alike only from a fresh world. False, changing nothing,
    // while any body is there.
    bool StartAfresh();

    // Every rigidbody with a body in the world (woken and not yet destroyed, active or not),
    // into `found` (cleared first), in the order the components were attached to their objects.
    void FindRigidbodies(std::vector<Rigidbody2D*>& found) const;
    // Moves whenever a body joins or leaves the world: a list kept from FindRigidbodies is
    // current while this stands.
    uint64_t BodiesVersion() const { return bodiesVersion_; }

    b2World& World() { return *world_; }
    Engine& engine() const { return engine_; }

private:
    friend class Rigidbody2D;
    friend class Collider2D;
    friend class HingeJoint2D;
    class Listener;

    enum class EventKind : uint8_t {
        CollisionEnter,
        CollisionExit,
        TriggerEnter,
        TriggerExit,
        CollisionStay,
        TriggerStay
    };
    // One side-independent record of a contact change, dispatched to both sides.
    struct ContactEvent {
        EventKind kind;
        ObjectHandle objectA, objectB;
        Collider2D* colliderA;
        Collider2D* colliderB;
        int pointCount;
        Vec2 points[2];
        Vec2 normal;        // from A towards B
        Vec2 velocityAtoB;  // velocity of A relative to B
    };
    // A body and the pose it last gave its object (or took from it). A null body marks an
    // entry whose body is gone, swept out once such entries are many.
    struct SyncedBody {
        b2Body* body;
        Transform* transform;
        Rigidbody2D* rigidbody;  // null for the static body of a lone collider
        int depth;
        Vec2 position;
        float rotation;
        Vec2 stepStart;  // where the body stood when the last step began
        float stepStartRotation;
    };

    // A new Box2D world with the ground body every hinge without a connected body holds.
    void MakeWorld(Vec2 gravity);
    // Body registry (called by the components).
    b2Body* CreateBody(Transform& transform, Rigidbody2D* rigidbody, bool enabled);
    void DestroyBody(b2Body* body);
    void QueueMove(Rigidbody2D& rb);
    void ForgetBody(Rigidbody2D& rb);
    b2Body* GroundBody() const { return ground_; }
    void SweepRemovedBodies();
    Vec2 StepStartOf(b2Body& body) const;
    // Rigidbody2D::DrawOffset: the move from the body's object's pose to where it is drawn.
    bool DrawOffsetOf(b2Body& body, Affine2& offset) const;
    // Whether the two fixtures' colliders may touch at all (what Box2D asks before pairing them).
    bool CanTouch(b2Fixture* mine, b2Fixture* other) const;
    // No contact of the watched collider, which has a fixture in the broad phase, exists now.
    static bool Pairless(ColliderWatch& watch);

    void QueueCollider(Collider2D& collider);
    void QueueJoint(HingeJoint2D& joint);
    void UnqueueCollider(Collider2D& collider);
    // A destroyed collider: out of the queue, the ignored pairs and the recorded events.
    void ForgetCollider(Collider2D& collider);
    // Drops the ignored pair whose entry in a.ignoring_ is at `index`, from both sides.
    static void ForgetIgnoredPair(Collider2D& a, size_t index);
    // Makes Box2D filter the collider's contacts again and look for its pairs at the next step.
    void Refilter(Collider2D& collider) const;
    void ForgetJoint(HingeJoint2D& joint);
    void AttachPending();

    void SyncBodiesFromTransforms(float seconds);
    void SyncTransformsFromBodies();

    // Contact recording (from the Box2D callbacks) and dispatch.
    void Record(EventKind kind, b2Fixture* a, b2Fixture* b, const void* contact);
    void CollectStays();
    void Dispatch(std::vector<ContactEvent>& events);
    void DispatchToSide(const ContactEvent& e, bool sideA);
    // What one side of a solid pair is told: the other side's object, collider and body, the points.
    static void FillCollision(Collision2D& collision, const ContactEvent& e, bool sideA);
    // The Component hook bit of a kind of notification.
    static uint16_t HookOf(EventKind kind);
    // False when every component of `object` is known to lack the hook (its base version ran).
    static bool MayTake(const GameObject& object, uint16_t hook);
    static void FillEvent(ContactEvent& e, const void* contact, bool withPoints);

    Engine& engine_;
    std::unique_ptr<b2World> world_;
    std::unique_ptr<Listener> listener_;
    b2Body* ground_ = nullptr;  // what a hinge without a connected body holds on to
    int stepCount_ = 0;
    int velocityIterations_ = 8;
    int positionIterations_ = 3;
    bool tellingStep_ = false;
    float drawFraction_ = 1;

    // Sorted by depth, then by creation. Each body's user data holds its index here.
    std::vector<SyncedBody> bodies_;
    size_t removedBodies_ = 0;  // entries of bodies_ whose body is gone
    uint64_t bodiesVersion_ = 0;
    std::vector<Rigidbody2D*> movers_;  // MovePosition requests of the coming step
    std::vector<Collider2D*> pendingColliders_;
    std::vector<HingeJoint2D*> pendingJoints_;
    std::vector<ContactEvent> events_;
    std::vector<ContactEvent> dispatching_;
    std::vector<ContactEvent> stays_;
};

}  // namespace engine

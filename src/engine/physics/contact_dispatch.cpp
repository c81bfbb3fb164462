// Recording contacts during the Box2D step and handing them to components after it.
#include <box2d/box2d.h>

#include <utility>

#include "engine/physics/collider_2d.h"
#include "engine/physics/collision_2d.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/scene/engine.h"

namespace engine {

namespace {

Collider2D* ColliderOf(b2Fixture* fixture) { return reinterpret_cast<Collider2D*>(fixture->GetUserData().pointer); }

Vec2 ToVec(const b2Vec2& v) { return {v.x, v.y}; }

}  // namespace

uint16_t PhysicsWorld::HookOf(EventKind kind) {
    switch (kind) {
        case EventKind::CollisionEnter: return Component::kCollisionEnterHook;
        case EventKind::CollisionStay: return Component::kCollisionStayHook;
        case EventKind::CollisionExit: return Component::kCollisionExitHook;
        case EventKind::TriggerEnter: return Component::kTriggerEnterHook;
        case EventKind::TriggerStay: return Component::kTriggerStayHook;
        case EventKind::TriggerExit: return Component::kTriggerExitHook;
    }
    return 0;
}

bool PhysicsWorld::MayTake(const GameObject& object, uint16_t hook) { return !(object.lackedHooks_ & hook); }

void PhysicsWorld::FillEvent(ContactEvent& e, const void* contactPtr, bool withPoints) {
    const auto* contact = static_cast<const b2Contact*>(contactPtr);
    const b2Body* bodyA = contact->GetFixtureA()->GetBody();
    const b2Body* bodyB = contact->GetFixtureB()->GetBody();
    e.pointCount = 0;
    e.normal = {};
    b2Vec2 at = bodyA->GetWorldCenter();
    // Sensors have no manifold; touching solid pairs have one or two points.
    if (withPoints && contact->GetManifold()->pointCount > 0) {
        b2WorldManifold wm;
        contact->GetWorldManifold(&wm);
        e.pointCount = contact->GetManifold()->pointCount;
        e.normal = ToVec(wm.normal);
        for (int i = 0; i < e.pointCount; ++i) e.points[i] = ToVec(wm.points[i]);
        at = wm.points[0];
    }
    e.velocityAtoB = ToVec(bodyA->GetLinearVelocityFromWorldPoint(at) - bodyB->GetLinearVelocityFromWorldPoint(at));
}

void PhysicsWorld::Record(EventKind kind, b2Fixture* a, b2Fixture* b, const void* contact) {
    Collider2D* ca = ColliderOf(a);
    Collider2D* cb = ColliderOf(b);
    if (!ca || !cb) return;
    // Contacts of an object on its way out end silently: nobody may be told about an object
    // whose memory goes at the end of the frame.
    GameObject* oa = engine_.Resolve(ca->Handle());
    GameObject* ob = engine_.Resolve(cb->Handle());
    if (!oa || !ob) return;
    const bool trigger = a->IsSensor() || b->IsSensor();
    if (trigger) kind = kind == EventKind::CollisionEnter ? EventKind::TriggerEnter : EventKind::TriggerExit;
    ContactEvent& e = events_.emplace_back();
    e.kind = kind;
    e.objectA = oa->Handle();
    e.objectB = ob->Handle();
    e.colliderA = ca;
    e.colliderB = cb;
    FillEvent(e, contact, kind == EventKind::CollisionEnter);
}

void PhysicsWorld::CollectStays() {
    // Walks the contacts of awake bodies only: at rest nothing changes, and a settled pile
    // costs nothing here. Each contact is taken once, from body A or, when A is at rest (or
    // static), from body B.
    for (const SyncedBody& s : bodies_) {
        b2Body* body = s.body;
        // Static bodies are never awake; a lone collider's is static, no need to look.
        if (!body || !s.rigidbody || !body->IsAwake()) continue;
        for (b2ContactEdge* edge = body->GetContactList(); edge; edge = edge->next) {
            b2Contact* c = edge->contact;
            if (!c->IsTouching()) continue;
            b2Fixture* fa = c->GetFixtureA();
            b2Fixture* fb = c->GetFixtureB();
            if (fa->GetBody() != body && edge->other->IsAwake()) continue;
            Collider2D* ca = ColliderOf(fa);
            Collider2D* cb = ColliderOf(fb);
            if (!ca || !cb) continue;
            // An object destroyed during this dispatch takes part in no further stays. (A
            // collider still in the world has its object in memory: no handle to resolve.)
            const GameObject& oa = ca->gameObject();
            const GameObject& ob = cb->gameObject();
            if (oa.IsDestroyed() || ob.IsDestroyed()) continue;
            const bool trigger = fa->IsSensor() || fb->IsSensor();
            const EventKind kind = trigger ? EventKind::TriggerStay : EventKind::CollisionStay;
            // Most pairs touch for many steps and most objects have no stay hook: such a pair
            // is not even recorded.
            if (!MayTake(oa, HookOf(kind)) && !MayTake(ob, HookOf(kind))) continue;
            ContactEvent& e = stays_.emplace_back();
            e.kind = kind;
            e.objectA = oa.Handle();
            e.objectB = ob.Handle();
            e.colliderA = ca;
            e.colliderB = cb;
            FillEvent(e, c, !trigger);
        }
    }
}

void PhysicsWorld::Dispatch(std::vector<ContactEvent>& events) {
    // Hooks never touch this list: what they cause is recorded into events_ for the next step.
    for (size_t i = 0; i < events.size(); ++i) {
        DispatchToSide(events[i], true);
        DispatchToSide(events[i], false);
    }
}

void PhysicsWorld::DispatchToSide(const ContactEvent& e, bool sideA) {
    const ObjectHandle handle = sideA ? e.objectA : e.objectB;
    GameObject* receiver = engine_.Resolve(handle);
    if (!receiver || !receiver->ActiveInHierarchy()) return;
    const uint16_t hook = HookOf(e.kind);
    if (!MayTake(*receiver, hook)) return;  // the ground under a fighter, told of every contact
    Collider2D* other = sideA ? e.colliderB : e.colliderA;

    const auto& components = receiver->Components();
    // Filled for the first hook that runs, before any game code has run for this side, so it
    // is what it would have been up front; a side nobody listens on (the ground under a
    // fighter) reads nothing of the pair. Triggers are told the other collider alone.
    Collision2D collision;
    bool collisionFilled =
        e.kind == EventKind::TriggerEnter || e.kind == EventKind::TriggerExit || e.kind == EventKind::TriggerStay;
    bool hookRan = false;
    for (size_t i = 0; i < components.size(); ++i) {
        // Re-checked after every call, before the object is touched again: the hook may have
        // destroyed or deactivated it. Nothing else can have changed it.
        if (std::exchange(hookRan, false) && (!engine_.Resolve(handle) || !receiver->ActiveInHierarchy())) return;
        Component& c = *components[i];
        if ((c.unusedHooks_ & hook) || !c.enabled_ || !c.awoken_) continue;
        if (!std::exchange(collisionFilled, true)) FillCollision(collision, e, sideA);
        hookRan = true;
        switch (e.kind) {
            case EventKind::CollisionEnter: c.OnCollisionEnter2D(collision); break;
            case EventKind::CollisionStay: c.OnCollisionStay2D(collision); break;
            case EventKind::CollisionExit: c.OnCollisionExit2D(collision); break;
            case EventKind::TriggerEnter: c.OnTriggerEnter2D(*other); break;
            case EventKind::TriggerStay: c.OnTriggerStay2D(*other); break;
            case EventKind::TriggerExit: c.OnTriggerExit2D(*other); break;
        }
    }
}

void PhysicsWorld::FillCollision(Collision2D& collision, const ContactEvent& e, bool sideA) {
    Collider2D* own = sideA ? e.colliderA : e.colliderB;
    Collider2D* other = sideA ? e.colliderB : e.colliderA;
    collision.gameObject = &other->gameObject();
    collision.collider = other;
    collision.otherCollider = own;
    collision.rigidbody = other->rigidbody_;
    collision.otherRigidbody = own->rigidbody_;
    collision.contactCount = e.pointCount;
    // Box2D's normal points from A to B; each side gets the one pointing at itself.
    const Vec2 normal = sideA ? -e.normal : e.normal;
    for (int p = 0; p < e.pointCount; ++p) collision.contacts[p] = {e.points[p], normal};
    collision.relativeVelocity = sideA ? e.velocityAtoB : -e.velocityAtoB;
}

void PhysicsWorld::SendTriggerEnter(Collider2D& receiver, Collider2D& other) {
    ContactEvent e{};
    e.kind = EventKind::TriggerEnter;
    e.objectA = receiver.Handle();
    e.objectB = other.Handle();
    e.colliderA = &receiver;
    e.colliderB = &other;
    DispatchToSide(e, true);
}

}  // namespace engine

#include "engine/physics/physics_world.h"

#include <cmath>
#include <utility>

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

#include "engine/physics/collider_2d.h"
#include "engine/physics/hinge_joint_2d.h"
#include "engine/physics/pose_blend.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/scene/engine.h"

namespace engine {

namespace {

Collider2D* ColliderOf(b2Fixture* fixture) { return reinterpret_cast<Collider2D*>(fixture->GetUserData().pointer); }

// A little under Box2D's b2_maxTranslation (the most a body may travel in one step).
constexpr float kMaxFlownMove = 0.9f * b2_maxTranslation;
constexpr float kMaxFlownTurn = 0.9f * b2_maxRotation;

int DepthOf(const Transform& t) {
    int depth = 0;
    for (const Transform* p = t.Parent(); p; p = p->Parent()) ++depth;
    return depth;
}

}  // namespace

// Box2D's callbacks. They run inside b2World::Step (and inside body and fixture removal), so
// they only record or answer; game code never runs from here.
class PhysicsWorld::Listener : public b2ContactListener, public b2ContactFilter, public b2DestructionListener {
public:
    explicit Listener(PhysicsWorld& world) : world_(world) {}

    void BeginContact(b2Contact* contact) override {
        world_.Record(EventKind::CollisionEnter, contact->GetFixtureA(), contact->GetFixtureB(), contact);
    }
    void EndContact(b2Contact* contact) override {
        world_.Record(EventKind::CollisionExit, contact->GetFixtureA(), contact->GetFixtureB(), contact);
    }

    // Box2D asks this before it makes a contact of a new pair, and again for contacts flagged
    // by a refilter: a pair let through may have a contact from now on.
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
        if (!Passes(a, b)) return false;
        for (b2Fixture* f : {a, b})
            if (const Collider2D* c = ColliderOf(f); c && c->watch_) c->watch_->mayHaveContacts_ = true;
        return true;
    }
    // The filter alone, for queries.
    bool Passes(b2Fixture* a, b2Fixture* b) {
        if (!b2ContactFilter::ShouldCollide(a, b)) return false;
        const Collider2D* ca = ColliderOf(a);
        const Collider2D* cb = ColliderOf(b);
        return !ca || !cb || !world_.IsIgnoring(*ca, *cb);
    }

    // Fixtures and joints removed along with a body: their components must forget them.
    void SayGoodbye(b2Fixture* fixture) override {
        if (Collider2D* c = ColliderOf(fixture)) {
            c->fixture_ = nullptr;
            c->TellWatch();
        }
    }
    void SayGoodbye(b2Joint* joint) override {
        if (auto* h = reinterpret_cast<HingeJoint2D*>(joint->GetUserData().pointer)) h->joint_ = nullptr;
    }

private:
    PhysicsWorld& world_;
};

PhysicsWorld::PhysicsWorld(Engine& engine) : engine_(engine), listener_(std::make_unique<Listener>(*this)) {
    MakeWorld({0.0f, -9.81f});
    // More bodies than a round holds, its shots' swept entries included, and movers: a shot's
    // body made in a fought frame does not grow the lists (a larger crowd would, once; a new
    // round keeps the storage).
    bodies_.reserve(256);
    movers_.reserve(32);
    events_.reserve(128);
    dispatching_.reserve(128);
    stays_.reserve(256);
}

PhysicsWorld::~PhysicsWorld() {
    // The world goes first: it must not call back into a listener that is gone.
    world_.reset();
}

void PhysicsWorld::MakeWorld(Vec2 gravity) {
    world_ = std::make_unique<b2World>(b2Vec2(gravity.x, gravity.y));
    world_->SetContactListener(listener_.get());
    world_->SetContactFilter(listener_.get());
    world_->SetDestructionListener(listener_.get());
    b2BodyDef groundDef;
    ground_ = world_->CreateBody(&groundDef);
}

bool PhysicsWorld::StartAfresh() {
    const bool groundOnly = world_->GetBodyCount() == 1;
    if (!groundOnly || !pendingColliders_.empty() || !pendingJoints_.empty() || !movers_.empty()) return false;
    MakeWorld(Gravity());
    bodies_.clear();
    ++bodiesVersion_;
    removedBodies_ = 0;
    events_.clear();
    stays_.clear();
    return true;
}

Vec2 PhysicsWorld::Gravity() const {
    b2Vec2 g = world_->GetGravity();
    return {g.x, g.y};
}

void PhysicsWorld::SetGravity(Vec2 gravity) { world_->SetGravity({gravity.x, gravity.y}); }

void PhysicsWorld::SetIterations(int velocityIterations, int positionIterations) {
    velocityIterations_ = std::max(1, velocityIterations);
    positionIterations_ = std::max(1, positionIterations);
}

// ---------------------------------------------------------------- the step

void PhysicsWorld::Step(float seconds) {
    AttachPending();
    SyncBodiesFromTransforms(seconds);
    world_->Step(seconds, velocityIterations_, positionIterations_);
    ++stepCount_;
    SyncTransformsFromBodies();

    // Events recorded during the dispatch (a hook disabling a collider) wait for the next one.
    tellingStep_ = true;
    dispatching_.swap(events_);
    Dispatch(dispatching_);
    dispatching_.clear();
    CollectStays();
    Dispatch(stays_);
    stays_.clear();
    tellingStep_ = false;
}

namespace {
// The entries lie in a row, but the objects and bodies they point to lie all over memory: a
// pass over them asks for those of an entry a few ahead, so that they have arrived when its
// turn comes.
constexpr size_t kSyncAhead = 4;
}  // namespace

void PhysicsWorld::SyncBodiesFromTransforms(float seconds) {
    for (size_t i = 0; i < bodies_.size(); ++i) {
        if (i + kSyncAhead < bodies_.size()) __builtin_prefetch(bodies_[i + kSyncAhead].transform);
        SyncedBody& s = bodies_[i];
        if (!s.body) continue;
        const Vec2 position = s.transform->Position().xy();
        const float rotation = s.transform->Rotation();
        s.stepStart = position;
        s.stepStartRotation = rotation;
        if (position == s.position && rotation == s.rotation) continue;
        b2Body* body = s.body;
        body->SetTransform({position.x, position.y}, rotation * kDegToRad);
        // A sleeping body is not collided: one put somewhere new must look around.
        body->SetAwake(true);
        s.position = position;
        s.rotation = rotation;
    }

    const float invStep = seconds > 0 ? 1.0f / seconds : 0.0f;
    for (Rigidbody2D* rb : movers_) {
        rb->moveRequested_ = false;
        b2Body* body = rb->body_;
        const bool movePosition = std::exchange(rb->movePosition_, false);
        const bool moveRotation = std::exchange(rb->moveRotation_, false);
        if (body->GetType() == b2_staticBody) continue;
        const b2Vec2 v = body->GetLinearVelocity();
        rb->velocityBeforeMove_ = {v.x, v.y};
        rb->angularVelocityBeforeMove_ = body->GetAngularVelocity();
        rb->moveRestore_ = true;
        if (movePosition) {
            const b2Vec2 p = body->GetPosition();
            const Vec2 travel = rb->moveTarget_ - Vec2{p.x, p.y};
            if (travel.Length() < kMaxFlownMove) {
                const Vec2 needed = travel * invStep;
                body->SetLinearVelocity({needed.x, needed.y});
            } else {
                // Box2D caps how far a body travels in one step; farther than that is a jump.
                body->SetLinearVelocity({0, 0});
                body->SetTransform({rb->moveTarget_.x, rb->moveTarget_.y}, body->GetAngle());
                bodies_[body->GetUserData().pointer].stepStart = rb->moveTarget_;
            }
        }
        if (moveRotation) {
            const float turn = rb->rotationTarget_ - body->GetAngle();
            if (std::abs(turn) < kMaxFlownTurn) {
                body->SetAngularVelocity(turn * invStep);
            } else {
                // As for moves: Box2D caps the turn of one step.
                body->SetAngularVelocity(0);
                body->SetTransform(body->GetPosition(), rb->rotationTarget_);
            }
        }
        body->SetAwake(true);
    }
}

void PhysicsWorld::SyncTransformsFromBodies() {
    for (Rigidbody2D* rb : movers_) {
        if (!rb->moveRestore_) continue;
        rb->moveRestore_ = false;
        rb->body_->SetLinearVelocity({rb->velocityBeforeMove_.x, rb->velocityBeforeMove_.y});
        rb->body_->SetAngularVelocity(rb->angularVelocityBeforeMove_);
    }
    movers_.clear();

    // Depth order: a parent body moves its children before they write their own pose.
    for (size_t i = 0; i < bodies_.size(); ++i) {
        if (i + kSyncAhead < bodies_.size()) {
            __builtin_prefetch(bodies_[i + kSyncAhead].body);
            __builtin_prefetch(bodies_[i + kSyncAhead].transform);
        }
        SyncedBody& s = bodies_[i];
        if (!s.body || !s.rigidbody) continue;  // the static body of a lone collider never moves
        b2Body* body = s.body;
        if (!body->IsEnabled() || body->GetType() == b2_staticBody) continue;
        // A body under a parent is written even asleep: its parent body may have moved it
        // through the hierarchy this very step, and physics, not the parent, places it.
        if (!body->IsAwake() && s.depth == 0) continue;
        const b2Vec2& p = body->GetPosition();
        s.position = {p.x, p.y};
        s.rotation = body->GetAngle() * kRadToDeg;
        // Under a parent the round trip through its matrix may differ in the last bit: what
        // is kept is what a later read will see, so it is not mistaken for a move by code.
        s.transform->SetPose2D(s.position, s.rotation);
    }
}

void PhysicsWorld::QueueMove(Rigidbody2D& rb) { movers_.push_back(&rb); }

void PhysicsWorld::ForgetBody(Rigidbody2D& rb) { std::erase(movers_, &rb); }

// ---------------------------------------------------------------- bodies, colliders, joints

b2Body* PhysicsWorld::CreateBody(Transform& transform, Rigidbody2D* rigidbody, bool enabled) {
    Vec2 position = transform.Position().xy();
    float rotation = transform.Rotation();
    b2BodyDef def;
    def.type = b2_staticBody;
    def.position = {position.x, position.y};
    def.angle = rotation * kDegToRad;
    def.enabled = enabled;
    b2Body* body = world_->CreateBody(&def);
    SyncedBody entry{body, &transform, rigidbody, DepthOf(transform), position, rotation, position, rotation};
    // Usually at the very end, or before the few bodies that hang under parents.
    auto at = std::upper_bound(bodies_.begin(), bodies_.end(), entry.depth,
                               [](int depth, const SyncedBody& s) { return depth < s.depth; });
    at = bodies_.insert(at, entry);
    for (auto it = at; it != bodies_.end(); ++it)
        if (it->body) it->body->GetUserData().pointer = static_cast<uintptr_t>(it - bodies_.begin());
    ++bodiesVersion_;
    return body;
}

void PhysicsWorld::DestroyBody(b2Body* body) {
    if (!body) return;
    // Marked, not erased: a shot dies every few frames, and erasing would move the whole list.
    bodies_[body->GetUserData().pointer].body = nullptr;
    ++removedBodies_;
    ++bodiesVersion_;
    world_->DestroyBody(body);
    if (removedBodies_ > 32 && removedBodies_ * 2 > bodies_.size()) SweepRemovedBodies();
}

void PhysicsWorld::SweepRemovedBodies() {
    std::erase_if(bodies_, [](const SyncedBody& s) { return !s.body; });
    removedBodies_ = 0;
    for (size_t i = 0; i < bodies_.size(); ++i) bodies_[i].body->GetUserData().pointer = i;
}

void PhysicsWorld::FindRigidbodies(std::vector<Rigidbody2D*>& found) const {
    found.clear();
    for (const SyncedBody& s : bodies_)
        if (s.body && s.rigidbody) found.push_back(s.rigidbody);
    // bodies_ goes by depth and by when each body woke; the engine lists components by when
    // they were attached (an object activated late wakes its body late).
    std::ranges::sort(found, {}, [](const Rigidbody2D* rb) { return rb->index_; });
}

Vec2 PhysicsWorld::StepStartOf(b2Body& body) const { return bodies_[body.GetUserData().pointer].stepStart; }

bool PhysicsWorld::DrawOffsetOf(b2Body& body, Affine2& offset) const {
    if (drawFraction_ >= 1) return false;  // drawn as stepped: the records need not be read
    const SyncedBody& s = bodies_[body.GetUserData().pointer];
    const Pose2D before{s.stepStart, s.stepStartRotation};
    const Pose2D after{s.position, s.rotation};
    if (before == after || !body.IsEnabled()) return false;
    const Pose2D now{s.transform->Position().xy(), s.transform->Rotation()};
    const Pose2D blended = BlendPose(before, after, drawFraction_);
    // What code has set since the step is drawn as set.
    const Pose2D drawn{now.position == after.position ? blended.position : now.position,
                       now.rotation == after.rotation ? blended.rotation : now.rotation};
    if (drawn == now) return false;
    // Shots fly with their rotation frozen: a plain shift, the common case.
    if (drawn.rotation == now.rotation) {
        offset = {1, 0, 0, 1, drawn.position.x - now.position.x, drawn.position.y - now.position.y};
        return true;
    }
    // Turn about the object's position, then move it to the drawn one. The turn may be off by
    // whole turns (a blend across ±180°), which the cosine and sine do not see.
    const float turn = (drawn.rotation - now.rotation) * kDegToRad;
    const float cs = std::cos(turn), sn = std::sin(turn);
    const Vec2 turned{cs * now.position.x - sn * now.position.y, sn * now.position.x + cs * now.position.y};
    offset = {cs, sn, -sn, cs, drawn.position.x - turned.x, drawn.position.y - turned.y};
    return true;
}

void PhysicsWorld::QueueCollider(Collider2D& collider) {
    if (collider.pending_) return;
    collider.pending_ = true;
    pendingColliders_.push_back(&collider);
}

void PhysicsWorld::QueueJoint(HingeJoint2D& joint) {
    if (joint.pending_) return;
    joint.pending_ = true;
    pendingJoints_.push_back(&joint);
}

void PhysicsWorld::UnqueueCollider(Collider2D& collider) {
    if (!collider.pending_) return;
    collider.pending_ = false;
    std::erase(pendingColliders_, &collider);
}

void PhysicsWorld::ForgetCollider(Collider2D& collider) {
    UnqueueCollider(collider);
    while (!collider.ignoring_.empty()) ForgetIgnoredPair(collider, collider.ignoring_.size() - 1);
    auto names = [&](const ContactEvent& e) { return e.colliderA == &collider || e.colliderB == &collider; };
    std::erase_if(events_, names);
    std::erase_if(dispatching_, names);
    std::erase_if(stays_, names);
}

void PhysicsWorld::ForgetJoint(HingeJoint2D& joint) {
    if (!joint.pending_) return;
    joint.pending_ = false;
    std::erase(pendingJoints_, &joint);
}

void PhysicsWorld::AttachPending() {
    if (!pendingColliders_.empty()) {
        size_t kept = 0;
        for (size_t i = 0; i < pendingColliders_.size(); ++i) {
            Collider2D* c = pendingColliders_[i];
            c->pending_ = false;
            if (!c->TryAttach()) {
                c->pending_ = true;
                pendingColliders_[kept++] = c;
            }
        }
        pendingColliders_.resize(kept);
    }
    if (!pendingJoints_.empty()) {
        size_t kept = 0;
        for (size_t i = 0; i < pendingJoints_.size(); ++i) {
            HingeJoint2D* j = pendingJoints_[i];
            j->pending_ = false;
            if (!j->TryCreate()) {
                j->pending_ = true;
                pendingJoints_[kept++] = j;
            }
        }
        pendingJoints_.resize(kept);
    }
}

// ---------------------------------------------------------------- ignored pairs

void PhysicsWorld::Refilter(Collider2D& c) const {
    b2Fixture* f = c.Fixture();
    // A refilter flags the fixture's contacts to be filtered again at the next step and queues
    // its proxies to be paired then. Once done since the last step, or for a fixture made since
    // then (no contacts, its proxies queued when made), the contacts to end are flagged and the
    // proxies wait already: a second one only queues the same pairing query again, further on,
    // which finds the very pairs the first one does, and no contact changes or moves in the
    // order Box2D makes them. A fighter's shots each ignore it, several a step.
    if (!f || c.filteredAtStep_ == stepCount_) return;
    c.filteredAtStep_ = stepCount_;
    f->Refilter();
}

namespace {

// Where `other` stands in `list`, or the list's size.
template <class List>
size_t IndexOf(const List& list, const Collider2D* other) {
    size_t i = 0;
    while (i < list.size() && list[i].collider != other) ++i;
    return i;
}
}  // namespace

bool PhysicsWorld::IsIgnoring(const Collider2D& a, const Collider2D& b) const {
    // Each side knows its partners; ask the one with fewer (a fighter ignores each of its shots).
    const bool aSmaller = a.ignoring_.size() <= b.ignoring_.size();
    const Collider2D& few = aSmaller ? a : b;
    if (few.ignoring_.empty()) return false;
    return IndexOf(few.ignoring_, aSmaller ? &b : &a) < few.ignoring_.size();
}

void PhysicsWorld::ForgetIgnoredPair(Collider2D& a, size_t index) {
    // Each side's entry is replaced by its list's last one, whose mirror is told where it went.
    auto removeAt = [](Collider2D& owner, size_t i) {
        auto& list = owner.ignoring_;
        if (i + 1 < list.size()) {
            list[i] = list.back();
            list[i].collider->ignoring_[list[i].back].back = static_cast<uint32_t>(i);
        }
        list.pop_back();
    };
    const Collider2D::IgnoredPartner pair = a.ignoring_[index];
    removeAt(a, index);
    removeAt(*pair.collider, pair.back);
}

bool PhysicsWorld::CanTouch(b2Fixture* mine, b2Fixture* other) const {
    const b2Body* a = mine->GetBody();
    const b2Body* b = other->GetBody();
    if (a == b) return false;
    // Box2D's own rules before any filter: a dynamic body takes part, no joint forbids it.
    if (a->GetType() != b2_dynamicBody && b->GetType() != b2_dynamicBody) return false;
    for (const b2JointEdge* j = a->GetJointList(); j; j = j->next)
        if (j->other == b && !j->joint->GetCollideConnected()) return false;
    return listener_->Passes(mine, other);
}

void PhysicsWorld::IgnoreCollision(Collider2D& a, Collider2D& b, bool ignore) {
    if (&a == &b || IsIgnoring(a, b) == ignore) return;
    if (ignore) {
        UsePool(a.ignoring_, engine_.Memory());
        UsePool(b.ignoring_, engine_.Memory());
        a.ignoring_.push_back({&b, static_cast<uint32_t>(b.ignoring_.size())});
        b.ignoring_.push_back({&a, static_cast<uint32_t>(a.ignoring_.size() - 1)});
    } else {
        ForgetIgnoredPair(a, IndexOf(a.ignoring_, &b));
    }
    // Refiltering makes Box2D ask the filter again: an existing contact ends at the next
    // step, and an un-ignored pair that overlaps is found again.
    Refilter(a);
    Refilter(b);
}

}  // namespace engine

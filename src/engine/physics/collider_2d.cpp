#include "engine/physics/collider_2d.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/physics/shape_storage.h"
#include "engine/scene/engine.h"

namespace engine {

Collider2D::~Collider2D() {
    // Here rather than in OnDestroy, which one that never woke is not told.
    if (watch_) watch_->collider_ = nullptr;
}

PhysicsWorld& Collider2D::World() const { return engine().physics(); }

void Collider2D::OnEnable() { Attach(); }

void Collider2D::OnDisable() { Detach(); }

void Collider2D::OnDestroy() {
    // Detach comes first because destroying a Box2D body also destroys its fixtures, which would
    // leave fixture_ dangling.
    Detach();
    World().DestroyBody(ownBody_);
    ownBody_ = nullptr;
    World().ForgetCollider(*this);
}

// ---------------------------------------------------------------- attaching

void Collider2D::Attach() {
    if (fixture_ || pending_) return;
    if (!TryAttach()) World().QueueCollider(*this);
}

bool Collider2D::TryAttach() {
    if (fixture_) return true;
    Rigidbody2D* rb = gameObject().GetComponentInParent<Rigidbody2D>();
    if (rb && !rb->body_) return false;  // its rigidbody has not woken yet

    b2Body* body;
    const Transform& frame = rb ? rb->transform() : transform();
    if (rb) {
        if (ownBody_) {
            World().DestroyBody(ownBody_);
            ownBody_ = nullptr;
        }
        body = rb->body_;
    } else {
        if (!ownBody_) ownBody_ = World().CreateBody(transform(), nullptr, true);
        body = ownBody_;
    }
    // Placed against the body's object as it stands now; the body itself is moved there
    // before the next step if code moved the object.
    ShapeStorage storage;
    b2FixtureDef def;
    def.shape = &BuildShape(PlacementIn(frame.Position().xy(), frame.Rotation()), storage);
    def.friction = friction_;
    def.restitution = bounciness_;
    def.density = density_;
    def.isSensor = isTrigger_;
    def.filter.categoryBits = categoryBits_;
    def.filter.maskBits = maskBits_;
    def.userData.pointer = reinterpret_cast<uintptr_t>(this);
    fixture_ = body->CreateFixture(&def);
    filteredAtStep_ = World().StepCount();
    if (watch_) watch_->mayHaveContacts_ = false;  // Box2D pairs a new fixture at the next step
    TellWatch();
    if (rb) {
        rigidbody_ = rb;
        UsePool(rb->colliders_, engine().Memory());
        rb->colliders_.push_back(this);
        rb->ApplyMassOverride();
    }
    return true;
}

void Collider2D::Detach() {
    World().UnqueueCollider(*this);
    if (fixture_) {
        fixture_->GetBody()->DestroyFixture(fixture_);
        fixture_ = nullptr;
        TellWatch();
    }
    if (rigidbody_) {
        std::erase(rigidbody_->colliders_, this);
        rigidbody_->ApplyMassOverride();
        rigidbody_ = nullptr;
    }
}

void Collider2D::Watch(ColliderWatch* watch) {
    if (watch_ && watch_ != watch) {
        watch_->collider_ = nullptr;
        watch_->sweptBox_ = nullptr;
    }
    watch_ = watch;
    if (!watch) return;
    watch->collider_ = this;
    watch->mayHaveContacts_ = true;  // not known: the first ray asks the body
    TellWatch();
}

void Collider2D::TellWatch() {
    if (!watch_) return;
    // A fixture keeps its proxies' storage while it lives; a disabled body's fixtures have no
    // proxy in the broad phase.
    watch_->sweptBox_ = fixture_ && fixture_->GetBody()->IsEnabled() ? &fixture_->GetAABB(0) : nullptr;
}

void Collider2D::Rebuild() {
    if (!fixture_ && !pending_) return;  // disabled or not awake: built when enabled
    Detach();
    Attach();
}

Collider2D::Placement Collider2D::PlacementIn(Vec2 bodyPosition, float bodyRotationDegrees) const {
    const Transform& t = transform();
    // The object's full matrix carries the signed scale, so a mirrored offset lands mirrored.
    const Vec2 center = t.TransformPoint(offset_);
    const Vec3 scale = t.LossyScale();
    Placement p;
    // Brings the world centre into the body's frame: with the body at (10, 0) turned 180 degrees,
    // a centre at (10, 2) becomes (0, -2).
    p.center = (center - bodyPosition).Rotated(-bodyRotationDegrees);
    p.angle = (t.Rotation() - bodyRotationDegrees) * kDegToRad;
    p.scale = {std::fabs(scale.x), std::fabs(scale.y)};
    return p;
}

// ---------------------------------------------------------------- properties

void Collider2D::SetTrigger(bool trigger) {
    if (isTrigger_ == trigger) return;
    isTrigger_ = trigger;
    Rebuild();  // a contact must end and begin again as the other kind
}

void Collider2D::SetOffset(Vec2 offset) {
    if (offset_ == offset) return;
    offset_ = offset;
    Rebuild();
}

namespace {
template <class Fn>
void ForEachContactOf(b2Fixture* fixture, Fn&& fn) {
    // The list belongs to the body and covers all its fixtures, so each contact is matched against
    // this one.
    for (b2ContactEdge* e = fixture->GetBody()->GetContactList(); e; e = e->next)
        if (e->contact->GetFixtureA() == fixture || e->contact->GetFixtureB() == fixture) fn(*e->contact);
}
}  // namespace

void Collider2D::SetFriction(float friction) {
    friction_ = std::max(friction, 0.0f);
    if (!fixture_) return;
    fixture_->SetFriction(friction_);
    // Contacts mix the material when they begin; refresh the ones that exist.
    ForEachContactOf(fixture_, [](b2Contact& c) { c.ResetFriction(); });
}

void Collider2D::SetBounciness(float bounciness) {
    bounciness_ = std::max(bounciness, 0.0f);
    if (!fixture_) return;
    fixture_->SetRestitution(bounciness_);
    ForEachContactOf(fixture_, [](b2Contact& c) { c.ResetRestitution(); });
}

void Collider2D::SetDensity(float density) {
    density_ = std::max(density, 0.0f);
    if (!fixture_) return;
    // SetDensity alone leaves the body's mass unchanged; ResetMassData recomputes it from the
    // fixtures, which is why the override has to be applied after it.
    fixture_->SetDensity(density_);
    fixture_->GetBody()->ResetMassData();
    if (rigidbody_) rigidbody_->ApplyMassOverride();
}

void Collider2D::SetCategoryBits(uint16_t bits) {
    categoryBits_ = bits;
    ApplyFilter();
}

void Collider2D::SetMaskBits(uint16_t bits) {
    maskBits_ = bits;
    ApplyFilter();
}

void Collider2D::ApplyFilter() {
    if (!fixture_) return;
    // Starting from the current filter keeps its groupIndex.
    b2Filter filter = fixture_->GetFilterData();
    filter.categoryBits = categoryBits_;
    filter.maskBits = maskBits_;
    fixture_->SetFilterData(filter);  // refilters existing contacts
}

// ---------------------------------------------------------------- queries

Rigidbody2D* Collider2D::AttachedRigidbody() const {
    if (rigidbody_) return rigidbody_;
    // ownBody_ means the last attach found no rigidbody. With neither pointer set the collider is
    // not attached, so the answer comes from a fresh search.
    if (ownBody_) return nullptr;
    return gameObject().GetComponentInParent<Rigidbody2D>();
}

Bounds2D Collider2D::Bounds() const {
    ShapeStorage storage;
    // A body frame at the origin with no rotation makes the shape's coordinates world coordinates.
    const b2Shape& shape = BuildShape(PlacementIn({}, 0), storage);
    if (shape.GetType() == b2Shape::e_circle) {
        const auto& circle = static_cast<const b2CircleShape&>(shape);
        const Vec2 c{circle.m_p.x, circle.m_p.y};
        const Vec2 r{circle.m_radius, circle.m_radius};
        return {c - r, c + r};
    }
    // The corners alone: Box2D's polygon skin is not part of the collider's size.
    const auto& polygon = static_cast<const b2PolygonShape&>(shape);
    Bounds2D b{{polygon.m_vertices[0].x, polygon.m_vertices[0].y}, {polygon.m_vertices[0].x, polygon.m_vertices[0].y}};
    for (int i = 1; i < polygon.m_count; ++i) {
        const b2Vec2& v = polygon.m_vertices[i];
        b.min = {std::min(b.min.x, v.x), std::min(b.min.y, v.y)};
        b.max = {std::max(b.max.x, v.x), std::max(b.max.y, v.y)};
    }
    return b;
}

bool Collider2D::OverlapPoint(Vec2 point) const {
    ShapeStorage storage;
    const b2Shape& shape = BuildShape(PlacementIn({}, 0), storage);
    // The shape is already in world coordinates, so it is tested under an identity transform.
    b2Transform identity;
    identity.SetIdentity();
    return shape.TestPoint(identity, {point.x, point.y});
}

}  // namespace engine

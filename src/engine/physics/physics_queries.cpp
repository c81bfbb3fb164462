// Ray casts and overlap tests against the colliders in the world.
#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/physics/collider_2d.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody_2d.h"

namespace engine {

namespace {

// Long enough for any arena; an infinite distance becomes this.
constexpr float kMaxRayLength = 1e5f;

// Shared filter of the queries: returns the fixture's collider, or null if the query should ignore
// it. Only the fixture's category is tested against the query mask, not the fixture's own mask.
// Category 0x0001 against mask 0x0004 gives 0 and is rejected.
Collider2D* Accepted(b2Fixture* fixture, uint16_t mask, bool hitTriggers) {
    auto* c = reinterpret_cast<Collider2D*>(fixture->GetUserData().pointer);
    if (!c) return nullptr;
    if (fixture->IsSensor() && !hitTriggers) return nullptr;
    if ((fixture->GetFilterData().categoryBits & mask) == 0) return nullptr;
    return c;
}

// A ray starts out invalid; from and to may be read only once valid is set.
struct Ray {
    b2Vec2 from, to;
    float length = 0;
    bool valid = false;
};

// Turns origin, direction and distance into the two end points Box2D wants. Origin (1, 2),
// direction (0, 5) and distance 3 end at (1, 5), since the direction's length is dropped. A zero
// direction or a distance of zero or less leaves the ray invalid, and callers must then return
// without casting.
Ray MakeRay(Vec2 origin, Vec2 direction, float distance) {
    Ray r;
    Vec2 dir = direction.Normalized();
    if (!std::isfinite(distance)) distance = kMaxRayLength;
    distance = std::min(distance, kMaxRayLength);
    if (dir == Vec2{} || !(distance > 0)) return r;
    r.from = {origin.x, origin.y};
    r.to = {origin.x + dir.x * distance, origin.y + dir.y * distance};
    r.length = distance;
    r.valid = true;
    return r;
}

RaycastHit2D MakeHit(Collider2D* c, const b2Vec2& point, const b2Vec2& normal, float fraction, float length) {
    RaycastHit2D hit;
    hit.collider = c;
    hit.rigidbody = c->AttachedRigidbody();
    hit.point = {point.x, point.y};
    hit.normal = {normal.x, normal.y};
    hit.fraction = fraction;
    // Fractions run from 0 to 1 along the ray, so 0.25 of a ray of length 8 is a distance of 2.
    hit.distance = fraction * length;
    return hit;
}

class ClosestHit : public b2RayCastCallback {
public:
    ClosestHit(uint16_t mask, bool triggers) : mask_(mask), triggers_(triggers) {}
    // Box2D reports fixtures in no order of distance. Returning the fraction clips the ray there,
    // so each later hit accepted is nearer and the last one stored is the closest.
    float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
        Collider2D* c = Accepted(fixture, mask_, triggers_);
        if (!c) return -1;  // skip this fixture, keep looking
        collider = c;
        this->point = point;
        this->normal = normal;
        this->fraction = fraction;
        return fraction;  // only nearer hits from now on
    }
    // Stays null when nothing was accepted; the other results mean something only when it is set.
    Collider2D* collider = nullptr;
    b2Vec2 point, normal;
    float fraction = 0;

private:
    uint16_t mask_;
    bool triggers_;
};

class AllHits : public b2RayCastCallback {
public:
    AllHits(std::vector<RaycastHit2D>& hits, uint16_t mask, bool triggers, float length)
        : hits_(hits), mask_(mask), triggers_(triggers), length_(length) {}
    // Never shortens the ray, so hits arrive unsorted and the caller has to order them.
    float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
        if (Collider2D* c = Accepted(fixture, mask_, triggers_))
            hits_.push_back(MakeHit(c, point, normal, fraction, length_));
        return 1;  // whole ray
    }

private:
    std::vector<RaycastHit2D>& hits_;
    uint16_t mask_;
    bool triggers_;
    float length_;
};

// Collects the fixtures whose shape really overlaps the query shape.
class OverlapQuery : public b2QueryCallback {
public:
    OverlapQuery(const b2Shape& shape, const b2Transform& xf, std::vector<Collider2D*>& out, uint16_t mask,
                 bool triggers)
        : shape_(shape), xf_(xf), out_(out), mask_(mask), triggers_(triggers) {}
    bool ReportFixture(b2Fixture* fixture) override {
        Collider2D* c = Accepted(fixture, mask_, triggers_);
        // The tree query only finds fixtures whose bounding boxes meet the query box, so the exact
        // shape test decides. The cheap filter runs first to spare that test.
        if (c && b2TestOverlap(&shape_, 0, fixture->GetShape(), 0, xf_, fixture->GetBody()->GetTransform()))
            out_.push_back(c);
        return true;
    }

private:
    const b2Shape& shape_;
    b2Transform xf_;
    std::vector<Collider2D*>& out_;
    uint16_t mask_;
    bool triggers_;
};

}  // namespace

// Nearest accepted hit, or nothing. Box2D does not report a shape that already contains the
// origin.
std::optional<RaycastHit2D> PhysicsWorld::Raycast(Vec2 origin, Vec2 direction, float distance, uint16_t mask,
                                                  bool hitTriggers) {
    Ray ray = MakeRay(origin, direction, distance);
    if (!ray.valid) return std::nullopt;
    ClosestHit cb(mask, hitTriggers);
    world_->RayCast(&cb, ray.from, ray.to);
    if (!cb.collider) return std::nullopt;
    return MakeHit(cb.collider, cb.point, cb.normal, cb.fraction, ray.length);
}

namespace {

// The nearest accepted hit among fixtures that `mine` can touch, from the world's tree.
class ClosestTouchable : public b2RayCastCallback {
public:
    using Touch = std::function<bool(b2Fixture*)>;
    ClosestTouchable(uint16_t mask, bool triggers, Touch touch) : closest_(mask, triggers), touch_(std::move(touch)) {}
    float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
        // Rejected before ClosestHit sees it, so a fixture that can't be touched neither counts as
        // a hit nor clips the ray in front of one behind it.
        if (!touch_(fixture)) return -1;
        return closest_.ReportFixture(fixture, point, normal, fraction);
    }
    const ClosestHit& Result() const { return closest_; }

private:
    ClosestHit closest_;
    Touch touch_;
};

bool Contains(const b2AABB& box, const b2Vec2& p) {
    return p.x >= box.lowerBound.x && p.x <= box.upperBound.x && p.y >= box.lowerBound.y && p.y <= box.upperBound.y;
}

}  // namespace

std::optional<RaycastHit2D> PhysicsWorld::RaycastFrom(const Collider2D& collider, Vec2 origin, Vec2 direction,
                                                      float distance, uint16_t mask, bool hitTriggers) {
    b2Fixture* mine = collider.Fixture();
    if (!mine) return Raycast(origin, direction, distance, mask, hitTriggers);
    Ray ray = MakeRay(origin, direction, distance);
    if (!ray.valid) return std::nullopt;

    // The fixture's box covers the shape over the whole of its last step (start and end
    // pose), and Box2D pairs it with every fixture whose box overlaps it: a ray inside that
    // box can only hit shapes of those pairs.
    // Colliders are boxes and circles, one child each: the shape need not be asked (one
    // memory read less for every guarded shot).
    bool inside = false;
    if (mine->GetBody()->IsEnabled()) {
        const b2AABB& box = mine->GetAABB(0);
        inside = Contains(box, ray.from) && Contains(box, ray.to);
    }
    if (!inside) {
        ClosestTouchable cb(mask, hitTriggers, [&](b2Fixture* f) { return CanTouch(mine, f); });
        world_->RayCast(&cb, ray.from, ray.to);
        const ClosestHit& hit = cb.Result();
        if (!hit.collider) return std::nullopt;
        return MakeHit(hit.collider, hit.point, hit.normal, hit.fraction, ray.length);
    }

    b2RayCastInput input{ray.from, ray.to, 1.0f};
    Collider2D* best = nullptr;
    b2RayCastOutput bestOut{};
    for (b2ContactEdge* e = mine->GetBody()->GetContactList(); e; e = e->next) {
        b2Contact* contact = e->contact;
        const bool mineIsA = contact->GetFixtureA() == mine;
        if (!mineIsA && contact->GetFixtureB() != mine) continue;  // another fixture of the body
        b2Fixture* other = mineIsA ? contact->GetFixtureB() : contact->GetFixtureA();
        Collider2D* c = Accepted(other, mask, hitTriggers);
        if (!c || !CanTouch(mine, other)) continue;
        b2RayCastOutput out;
        const int child = mineIsA ? contact->GetChildIndexB() : contact->GetChildIndexA();
        if (!other->RayCast(&out, input, child)) continue;
        input.maxFraction = out.fraction;  // only nearer hits from now on
        best = c;
        bestOut = out;
    }
    if (!best) return std::nullopt;
    const b2Vec2 point = (1.0f - bestOut.fraction) * ray.from + bestOut.fraction * ray.to;
    return MakeHit(best, point, bestOut.normal, bestOut.fraction, ray.length);
}

namespace {

// Whether the ray from `origin` along `movement` surely lies inside `box`, the one a fixture
// swept in the last step, so that it can hit nothing but the shapes of its contacts. The end
// is taken as origin + movement: the ray RaycastFrom works out (normalised, then scaled back by
// its length) ends within a few units in the last place of it, far inside the slack kept from
// the box's sides here.
bool SweptBoxHolds(const b2AABB& box, Vec2 origin, Vec2 movement) {
    // A longer ray is cut to the longest one; not a NaN either.
    constexpr float kFar = 0.5f * kMaxRayLength;
    if (!(std::fabs(movement.x) < kFar && std::fabs(movement.y) < kFar)) return false;
    if (!Contains(box, {origin.x, origin.y})) return false;
    constexpr float kSlack = 1e-5f, kTiny = 1e-30f;
    const Vec2 end = origin + movement;
    const float slackX = kSlack * (std::fabs(origin.x) + std::fabs(movement.x)) + kTiny;
    const float slackY = kSlack * (std::fabs(origin.y) + std::fabs(movement.y)) + kTiny;
    return end.x - slackX >= box.lowerBound.x && end.x + slackX <= box.upperBound.x &&
           end.y - slackY >= box.lowerBound.y && end.y + slackY <= box.upperBound.y;
}

}  // namespace

bool PhysicsWorld::Pairless(ColliderWatch& watch) {
    // While no pair has been made since its body was last seen without contacts, the watch
    // knows; after one was, the body is asked.
    if (!watch.mayHaveContacts_) return true;
    if (watch.collider_->fixture_->GetBody()->GetContactList()) return false;
    watch.mayHaveContacts_ = false;
    return true;
}

std::optional<RaycastHit2D> PhysicsWorld::RaycastAlong(ColliderWatch& watch, Vec2 origin, Vec2 movement, uint16_t mask,
                                                       bool hitTriggers) {
    // A ray inside the box with no contacts to look at hits nothing.
    if (const b2AABB* box = watch.sweptBox_; box && Pairless(watch) && SweptBoxHolds(*box, origin, movement))
        return std::nullopt;
    const float length = std::sqrt(movement.Dot(movement));
    if (!watch.collider_) return Raycast(origin, movement, length, mask, hitTriggers);
    return RaycastFrom(*watch.collider_, origin, movement, length, mask, hitTriggers);
}

int PhysicsWorld::RaycastAll(Vec2 origin, Vec2 direction, float distance, std::vector<RaycastHit2D>& hits,
                             uint16_t mask, bool hitTriggers) {
    // Cleared before the ray is checked, so an invalid ray leaves no hits from an earlier call.
    hits.clear();
    Ray ray = MakeRay(origin, direction, distance);
    if (!ray.valid) return 0;
    AllHits cb(hits, mask, hitTriggers, ray.length);
    world_->RayCast(&cb, ray.from, ray.to);
    // All fractions refer to the same ray, so this is nearest first; equal fractions come in no
    // fixed order.
    std::sort(hits.begin(), hits.end(),
              [](const RaycastHit2D& a, const RaycastHit2D& b) { return a.fraction < b.fraction; });
    return static_cast<int>(hits.size());
}

namespace {
// Common path of the overlap tests: the shape's box picks candidates from the tree and
// OverlapQuery confirms them. Previous results are dropped and the new count is returned.
int Overlap(b2World& world, const b2Shape& shape, const b2Transform& xf, std::vector<Collider2D*>& results,
            uint16_t mask, bool hitTriggers) {
    results.clear();
    b2AABB box;
    shape.ComputeAABB(&box, xf, 0);
    OverlapQuery query(shape, xf, results, mask, hitTriggers);
    world.QueryAABB(&query, box);
    return static_cast<int>(results.size());
}
}  // namespace

int PhysicsWorld::OverlapCircle(Vec2 center, float radius, std::vector<Collider2D*>& results, uint16_t mask,
                                bool hitTriggers) {
    b2CircleShape circle;
    // A negative radius becomes 0, which makes the query a single point.
    circle.m_radius = std::max(radius, 0.0f);
    b2Transform xf({center.x, center.y}, b2Rot(0));
    return Overlap(*world_, circle, xf, results, mask, hitTriggers);
}

int PhysicsWorld::OverlapBox(Vec2 center, Vec2 size, float angleDegrees, std::vector<Collider2D*>& results,
                             uint16_t mask, bool hitTriggers) {
    b2PolygonShape box;
    constexpr float kMinHalf = 1e-4f;
    // SetAsBox takes half sizes. Size (4, 0) becomes halves 2 and 0.0001, as a zero side would
    // collapse the polygon; a negative size counts by its absolute value.
    box.SetAsBox(std::max(std::fabs(size.x) * 0.5f, kMinHalf), std::max(std::fabs(size.y) * 0.5f, kMinHalf));
    // Polygons carry a thin skin; a query box should be exactly as large as asked.
    box.m_radius = 0;
    b2Transform xf({center.x, center.y}, b2Rot(angleDegrees * kDegToRad));
    return Overlap(*world_, box, xf, results, mask, hitTriggers);
}

}  // namespace engine

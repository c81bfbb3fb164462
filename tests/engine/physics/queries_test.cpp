/*
 * Runs ray and overlap queries against a small fixed scene and checks which colliders are
 * reported, in what order and with what geometry. The scene is built once per test and stepped
 * before the first query. Single rays are table driven, with one body of checks for hits and
 * misses alike, while the multi-hit and overlap queries have tests of their own. Two filters recur
 * throughout: the category mask and whether triggers count.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "physics_fixture.h"

using engine::Collider2D;
using engine::RaycastHit2D;
using engine::Vec2;

namespace physics_test {
namespace {

// A floor (top at y = 0.5), a trigger zone above it (y 1.5 .. 2.5) and, off to the right, a
// box on collision layer 2 (x 4.5 .. 5.5).
class QueryTest : public PhysicsTest {
protected:
    // Sizes are full extents around the centre, so the floor at y = 0 with height 1 has its top at
    // 0.5.
    void SetUp() override {
        StaticBox("floor", {0, 0}, {10, 1});
        StaticBox("zone", {0, 2}, {10, 1}, true);
        StaticBox("crate", {5, 3}, {1, 1}).GetComponent<engine::BoxCollider2D>()->SetCategoryBits(2);
        Steps(1);
    }
};

struct RayCase {
    const char* name;
    Vec2 origin, direction;
    float distance;
    uint16_t mask;
    bool triggers;
    const char* hit;  // null: nothing
    Vec2 point, normal;
};
// GoogleTest finds this by argument-dependent lookup and prints the case name instead of the raw
// bytes of the struct.
void PrintTo(const RayCase& c, std::ostream* os) { *os << c.name; }

class RaycastTest : public QueryTest, public ::testing::WithParamInterface<RayCase> {};

TEST_P(RaycastTest, ReportsTheNearestAcceptedHit) {
    const RayCase c = GetParam();
    std::optional<RaycastHit2D> hit = Physics().Raycast(c.origin, c.direction, c.distance, c.mask, c.triggers);
    // A case without an expected name must give no hit at all, and it returns here because its
    // point and normal are meaningless.
    if (!c.hit) {
        EXPECT_FALSE(hit.has_value());
        return;
    }
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->collider->gameObject().Name(), c.hit);
    EXPECT_NEAR(hit->point.x, c.point.x, 1e-4f);
    EXPECT_NEAR(hit->point.y, c.point.y, 1e-4f);
    EXPECT_NEAR(hit->normal.x, c.normal.x, 1e-4f);
    EXPECT_NEAR(hit->normal.y, c.normal.y, 1e-4f);
    EXPECT_NEAR(hit->distance, Distance(c.origin, c.point), 1e-4f);
    // The fraction is relative to the length asked for: a hit 2.5 away on a ray of length 10 has
    // fraction 0.25.
    EXPECT_NEAR(hit->fraction, hit->distance / c.distance, 1e-4f);
}

// The direction (0, -2) still expects the zone at distance 2.5, so the direction's length must not
// scale the result. From y = 5 the floor is 4.5 away, out of reach for a ray of length 4, and a
// zero direction yields no hit instead of an error.
INSTANTIATE_TEST_SUITE_P(
    Rays, RaycastTest,
    ::testing::Values(RayCase{"DownSkipsTheTrigger", {1, 5}, {0, -1}, 10, 0xFFFF, false, "floor", {1, 0.5f}, {0, 1}},
                      RayCase{"DownWithTriggers", {1, 5}, {0, -2}, 10, 0xFFFF, true, "zone", {1, 2.5f}, {0, 1}},
                      RayCase{"SidewaysIntoTheCrate", {0, 3}, {1, 0}, 10, 0xFFFF, false, "crate", {4.5f, 3}, {-1, 0}},
                      RayCase{"MaskLeavesTheCrateOut", {0, 3}, {1, 0}, 10, 0x0001, false, nullptr, {}, {}},
                      RayCase{"TooShort", {1, 5}, {0, -1}, 4, 0xFFFF, false, nullptr, {}, {}},
                      RayCase{"PointingAway", {1, 5}, {0, 1}, 10, 0xFFFF, true, nullptr, {}, {}},
                      RayCase{"NoDirection", {1, 5}, {0, 0}, 10, 0xFFFF, true, nullptr, {}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(QueryTest, RaycastAllListsEveryHitNearestFirst) {
    std::vector<RaycastHit2D> hits;
    EXPECT_EQ(Physics().RaycastAll({1, 5}, {0, -1}, 10, hits, 0xFFFF, true), 2);
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].collider->gameObject().Name(), "zone");
    EXPECT_EQ(hits[1].collider->gameObject().Name(), "floor");
    EXPECT_EQ(Physics().RaycastAll({1, 5}, {0, -1}, 10, hits), 1);  // triggers left out
}

// The circle at y = 1 with radius 0.6 spans 0.4 to 1.6, just reaching the floor's top at 0.5 and
// the zone's bottom at 1.5. The one at (4.2, 2.2) is about 0.424 from the crate's corner (4.5,
// 2.5), more than its radius of 0.4.
TEST_F(QueryTest, OverlapsFindTheShapesTheyTouch) {
    std::vector<Collider2D*> found;
    auto names = [&] {
        std::vector<std::string> n;
        for (Collider2D* c : found) n.push_back(c->gameObject().Name());
        // Sorted because the tests should not depend on the order in which overlaps are reported.
        std::sort(n.begin(), n.end());
        return n;
    };
    EXPECT_EQ(Physics().OverlapCircle({0, 1}, 0.6f, found, 0xFFFF, true), 2);
    EXPECT_EQ(names(), (std::vector<std::string>{"floor", "zone"}));
    EXPECT_EQ(Physics().OverlapCircle({0, 1}, 0.6f, found), 1);
    // The same vector is used again, so finding only the floor also shows that a query replaces
    // earlier results rather than adding to them.
    EXPECT_EQ(names(), (std::vector<std::string>{"floor"}));
    // Inside the crate's bounding box test but outside the circle: exact shapes, not boxes.
    EXPECT_EQ(Physics().OverlapCircle({4.2f, 2.2f}, 0.4f, found), 0);
    // The turned box lies wholly inside the crate, so containment counts as overlap even where no
    // edges cross.
    EXPECT_EQ(Physics().OverlapBox({5, 3}, {0.2f, 0.2f}, 45, found), 1);
    EXPECT_EQ(Physics().OverlapBox({5, 3}, {0.2f, 0.2f}, 45, found, 0x0001), 0);
}

}  // namespace
}  // namespace physics_test

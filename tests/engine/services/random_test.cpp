/*
 * Pins down the random generator: the same seed gives the same draws, integer ranges leave out
 * their top, float ranges may touch both ends, and the mapping from raw bits to a unit float is
 * exact at its limits. Each test builds its own generator from a fixed seed, so even the
 * statistical checks give the same result on each run.
 */
#include "engine/services/random.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <vector>

namespace engine {
namespace {

std::vector<int> Draws(Random& random, int count, int min, int max) {
    std::vector<int> values;
    for (int i = 0; i < count; ++i) values.push_back(random.Range(min, max));
    return values;
}

TEST(RandomTest, SeedFixesTheSequence) {
    Random a(42), b(42), other(43);
    const std::vector<int> first = Draws(a, 50, 0, 1000);
    EXPECT_EQ(first, Draws(b, 50, 0, 1000));
    EXPECT_NE(first, Draws(other, 50, 0, 1000));

    // The generator is 50 draws into its sequence here, so matching the first list again shows
    // that Reseed resets the state and not just the stored seed.
    a.Reseed(42);
    EXPECT_EQ(a.Seed(), 42u);
    EXPECT_EQ(Draws(a, 50, 0, 1000), first) << "reseeding restarts the sequence";
}

// Pinned once: a change here means replays and seeded tests would change on every platform.
TEST(RandomTest, SequenceForASeedIsPinned) {
    Random random(20260115);
    EXPECT_EQ(Draws(random, 8, 0, 100), (std::vector<int>{37, 46, 85, 87, 27, 33, 6, 31}));
    // Value carries on from the state the eight Range calls left, so this number holds only after
    // those draws.
    EXPECT_FLOAT_EQ(random.Value(), 0.0721905306f);
}

struct IntRangeCase {
    int min, max;
    int expectLo, expectHi;  // every draw in [expectLo, expectHi], and both ends are drawn
};

TEST(RandomTest, IntRangeExcludesTheTopAndHandlesEmptyRanges) {
    const IntRangeCase cases[] = {
        {0, 1, 0, 0},   {5, 5, 5, 5},  // empty: min
        {7, 3, 7, 7},                  // reversed: min
        {-3, 3, -3, 2}, {0, 2, 0, 1}, {INT_MAX - 1, INT_MAX, INT_MAX - 1, INT_MAX - 1},
    };
    for (const IntRangeCase& c : cases) {
        Random random(7);
        // Starting from the opposite extremes lets the first draw set both. The widest case has
        // six values, so 2000 draws practically must reach both ends.
        int lo = INT_MAX, hi = INT_MIN;
        for (int i = 0; i < 2000; ++i) {
            int v = random.Range(c.min, c.max);
            lo = std::min(lo, v);
            hi = std::max(hi, v);
        }
        EXPECT_EQ(lo, c.expectLo) << c.min << ".." << c.max;
        EXPECT_EQ(hi, c.expectHi) << c.min << ".." << c.max;
    }
}

TEST(RandomTest, FullIntRangeDoesNotOverflow) {
    Random random(3);
    bool negative = false, positive = false;
    for (int i = 0; i < 200; ++i) {
        // The width of this range is 2^32 - 1, which does not fit in an int, so computing max -
        // min in int would overflow.
        int v = random.Range(INT_MIN, INT_MAX);
        EXPECT_LT(v, INT_MAX);
        negative |= v < 0;
        positive |= v > 0;
    }
    EXPECT_TRUE(negative && positive);
}

TEST(RandomTest, IntRangeIsUniform) {
    Random random(11);
    int counts[10] = {};
    for (int i = 0; i < 50000; ++i) ++counts[random.Range(0, 10)];
    // The expected count is 5000 with a standard deviation of about 67, so a margin of 500 fails
    // only on real bias.
    for (int count : counts) {
        EXPECT_GT(count, 4500);
        EXPECT_LT(count, 5500);
    }
}

TEST(RandomTest, UnitMappingReachesBothEnds) {
    EXPECT_EQ(Random::UnitFromBits(0), 0.0f);
    EXPECT_EQ(Random::UnitFromBits(UINT64_MAX), 1.0f);
    EXPECT_NEAR(Random::UnitFromBits(uint64_t{1} << 63), 0.5f, 1e-6f);
    EXPECT_EQ(Random::UnitFromBits((uint64_t{1} << 40) - 1), 0.0f) << "only the top 24 bits count";
}

struct FloatRangeCase {
    // The bounds lo and hi are in ascending order even when min and max are not: the pair 2, -2
    // draws from -2 to 2, whereas a reversed int range yields min.
    float min, max, lo, hi;
};

TEST(RandomTest, FloatRangeStaysWithinBothEnds) {
    const FloatRangeCase cases[] = {
        {1.0f, 1.0f, 1.0f, 1.0f},   {0.0f, 1.0f, 0.0f, 1.0f},
        {0.1f, 0.3f, 0.1f, 0.3f},  // ends that are not exact in binary
        {2.0f, -2.0f, -2.0f, 2.0f}, {-1e30f, 1e30f, -1e30f, 1e30f},
    };
    for (const FloatRangeCase& c : cases) {
        Random random(5);
        for (int i = 0; i < 5000; ++i) {
            float v = random.Range(c.min, c.max);
            ASSERT_GE(v, c.lo) << c.min << ".." << c.max;
            ASSERT_LE(v, c.hi) << c.min << ".." << c.max;
        }
    }
    Random random(5);
    for (int i = 0; i < 1000; ++i) {
        float v = random.Value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
    }
}

}  // namespace
}  // namespace engine

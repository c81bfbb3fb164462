#include "engine/services/random.h"

#include <algorithm>
#include <limits>

namespace engine {

Random::Random(uint64_t seed) : seed_(seed), engine_(seed) {}

void Random::Reseed(uint64_t seed) {
    seed_ = seed;
    engine_.seed(seed);
}

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
    // Reject the top sliver that would make small results more likely than large ones.
    const uint64_t limit = std::numeric_limits<uint64_t>::max() - std::numeric_limits<uint64_t>::max() % span;
    uint64_t draw;
    do {
        draw = engine_();
    } while (draw >= limit);
    return static_cast<int>(minInclusive + static_cast<int64_t>(draw % span));
}

float Random::UnitFromBits(uint64_t bits) {
    constexpr uint32_t kSteps = (1u << 24) - 1;  // every step is exact in a float
    return static_cast<float>(bits >> 40) / static_cast<float>(kSteps);
}

float Random::Value() { return UnitFromBits(engine_()); }

float Random::Range(float min, float maxInclusive) {
    const double t = Value();
    const double value = static_cast<double>(min) + (static_cast<double>(maxInclusive) - min) * t;
    // Rounding to float can step one ulp outside the ends; pull it back in.
    const float lo = std::min(min, maxInclusive);
    const float hi = std::max(min, maxInclusive);
    return std::clamp(static_cast<float>(value), lo, hi);
}

}  // namespace engine

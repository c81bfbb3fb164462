// The game's one seeded random source (--seed). The sequence for a seed is the same with every
// compiler and standard library: the generator is std::mt19937_64, whose output the C++
// standard fixes, and the mapping to ranges is done here rather than by std::uniform_*.
#pragma once

#include <cstdint>
#include <random>

namespace engine {

class Random {
public:
    explicit Random(uint64_t seed);

    // Uniform integer in [minInclusive, maxExclusive); minInclusive when maxExclusive <= min.
    int Range(int minInclusive, int maxExclusive);
    // Uniform float between min and maxInclusive, both ends possible; with max < min the
    // result lies in [max, min].
    float Range(float min, float maxInclusive);
    // Uniform float in [0, 1], both ends possible.
    float Value();

    uint64_t Seed() const { return seed_; }
    // Restarts the sequence of `seed`.
    void Reseed(uint64_t seed);

    // The [0, 1] mapping of one raw 64-bit draw: 0 maps to 0, all ones to 1 (24-bit steps).
    static float UnitFromBits(uint64_t bits);

private:
    uint64_t seed_;
    std::mt19937_64 engine_;
};

}  // namespace engine

// Sums of stored numbers (coins, upgrades, stage numbers) that stop at the ends of int instead
// of wrapping: a balance near the top plus a reward stays at the top, never turns negative.
#pragma once

#include <limits>

namespace game {

inline int SaturatingAdd(int a, int b) {
    int sum = 0;
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    return b > 0 ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min();
}

}  // namespace game

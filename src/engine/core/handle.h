// Generational handle to a game object: stays safe to hold after the object is gone.
#pragma once

#include <cstdint>

namespace engine {

struct ObjectHandle {
    uint32_t index = 0;
    uint32_t generation = 0;  // 0 never names a live object
    constexpr bool IsNull() const { return generation == 0; }
    constexpr bool operator==(const ObjectHandle&) const = default;
};

}  // namespace engine

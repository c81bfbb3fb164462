// Generational handle to a game object: stays safe to hold after the object is gone, and
// after its engine is gone (it names the engine it came from, so a later engine never
// resolves it to one of its own objects).
#pragma once

#include <cstdint>

namespace engine {

struct ObjectHandle {
    uint32_t index = 0;
    uint32_t generation = 0;  // 0 never names a live object
    uint32_t engine = 0;      // the serial of the engine that made it; 0 names none
    constexpr bool IsNull() const { return generation == 0; }
    constexpr bool operator==(const ObjectHandle&) const = default;
};

}  // namespace engine

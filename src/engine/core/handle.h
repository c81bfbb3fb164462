// Generational handle to a game object: stays safe to hold after the object is gone, and
// after its engine is gone (it names the engine it came from, so a later engine never
// resolves it to one of its own objects).
#pragma once

#include <cstdint>
#include <vector>

namespace engine {

struct ObjectHandle {
    uint32_t index = 0;
    uint32_t generation = 0;  // 0 never names a live object
    uint32_t engine = 0;      // the serial of the engine that made it; 0 names none
    constexpr bool IsNull() const { return generation == 0; }
    constexpr bool operator==(const ObjectHandle&) const = default;
};

// Whether handles name live objects, read straight from an engine's table of the generation
// each object slot holds while its object lives (0 once the object is marked destroyed): a
// check is a load, with no call, for the owner checks of every tween each frame. A default
// view takes every handle for alive.
class ObjectLiveness {
public:
    ObjectLiveness() = default;
    ObjectLiveness(const std::vector<uint32_t>& liveGenerations, uint32_t engine)
        : liveGenerations_(&liveGenerations), engine_(engine) {}
    bool Alive(ObjectHandle h) const {
        if (!liveGenerations_) return true;
        return h.engine == engine_ && h.index < liveGenerations_->size() &&
               (*liveGenerations_)[h.index] == h.generation;
    }

private:
    const std::vector<uint32_t>* liveGenerations_ = nullptr;
    uint32_t engine_ = 0;
};

}  // namespace engine

// Whether a shown object has a component of type T, as engine.FindObjectOfType<T>() tells, but
// kept between calls: that lookup walks every component of every scene, and a watch asked every
// frame (or at every contact) would pay it each time. The kept answer is taken again as soon as
// the engine's HierarchyVersion moves, which it does on everything the lookup depends on: an
// object made, destroyed, shown or hidden, moved, or a component added or enabled.
#pragma once

#include <cstdint>

#include "engine/scene/engine.h"

namespace game {

template <class T>
class KeptPresence {
public:
    bool Any(const engine::Engine& engine) {
        if (const uint64_t version = engine.HierarchyVersion(); version != _version) {
            _version = version;
            _present = engine.FindObjectOfType<T>() != nullptr;
        }
        return _present;
    }

private:
    uint64_t _version = ~uint64_t{0};  // the HierarchyVersion of the kept answer
    bool _present = false;
};

}  // namespace game

// Counts, per object slot, the live entries (tweens, routines) that belong to an object there,
// so that killing what a destroyed object owns can skip the scan of every entry when it owns
// none. Counted by slot index, not generation: entries left by an earlier object of the same
// slot only turn a "none" into a "maybe", never the other way round.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/handle.h"

namespace engine {

class OwnerTally {
public:
    void Add(ObjectHandle owner) {
        if (owner.IsNull()) return;
        if (owner.index >= counts_.size()) counts_.resize(owner.index + 1, 0);
        ++counts_[owner.index];
    }
    void Remove(ObjectHandle owner) {
        if (owner.IsNull()) return;
        --counts_[owner.index];
    }
    bool MayOwnAny(ObjectHandle owner) const {
        return !owner.IsNull() && owner.index < counts_.size() && counts_[owner.index] > 0;
    }

private:
    std::vector<uint32_t> counts_;
};

}  // namespace engine

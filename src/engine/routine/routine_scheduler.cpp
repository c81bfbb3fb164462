/*
 * Keeps coroutine frames in reusable slots and drives them from a per-frame pass. Start fills a
 * slot and runs the routine at once; later Resume calls walk order_, tick the wait left in the
 * leaf's promise and pass the leaf to Run when it is over. Endings go through Destroy, which frees
 * the slot and raises its generation, so ids still held elsewhere simply go stale. Stop only flags
 * a slot listed in executing_, and Run destroys it once control returns.
 */
#include "engine/routine/routine_scheduler.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/core/log.h"

namespace engine {

RoutineScheduler::RoutineScheduler(ObjectLiveness liveness) : liveness_(liveness) {
    entries_.reserve(64);
    order_.reserve(64);
    executing_.reserve(8);
}

RoutineScheduler::~RoutineScheduler() { StopAll(); }

bool RoutineScheduler::Live(RoutineId id) const {
    return id.slot < entries_.size() && entries_[id.slot].live && entries_[id.slot].generation == id.generation;
}

bool RoutineScheduler::Executing(uint32_t slot) const {
    return std::find(executing_.begin(), executing_.end(), slot) != executing_.end();
}

bool RoutineScheduler::OwnerAlive(ObjectHandle owner) const { return owner.IsNull() || liveness_.Alive(owner); }

bool RoutineScheduler::IsRunning(RoutineId id) const { return Live(id); }

RoutineId RoutineScheduler::Start(ObjectHandle owner, Routine routine) {
    if (!routine.Valid() || !OwnerAlive(owner)) return {};
    uint32_t slot;
    if (!freeSlots_.empty()) {
        slot = freeSlots_.back();
        freeSlots_.pop_back();
    } else {
        slot = static_cast<uint32_t>(entries_.size());
        entries_.emplace_back();
    }
    Entry& e = entries_[slot];
    e.handle = routine.Release();
    e.owner = owner;
    e.live = true;
    owners_.Add(owner);
    // A reused slot may still carry the request that ended its last routine.
    e.stopRequested = false;
    e.handle.promise().leaf = e.handle;
    ++runningCount_;
    const RoutineId id{slot, e.generation};
    order_.push_back(id);
    Run(id, e.handle);
    return id;
}

void RoutineScheduler::Run(RoutineId id, Routine::Handle leaf) {
    // Cleared first, as the finished wait may be gone once the coroutine moves on; if no new one
    // is set, Resume takes the routine as ready.
    leaf.promise().wait = nullptr;
    executing_.push_back(id.slot);
    leaf.resume();
    executing_.pop_back();
    if (!Live(id)) return;
    // Looked up only now, because the routine may have started others and grown entries_. The
    // handle tested is the outermost coroutine's, so an inner one finishing does not end the
    // routine.
    const Entry& e = entries_[id.slot];
    if (e.stopRequested || e.handle.done() || e.handle.promise().failed) Destroy(id.slot);
}

void RoutineScheduler::Destroy(uint32_t slot) {
    Entry& e = entries_[slot];
    if (!e.live) return;
    const Routine::Handle handle = e.handle;
    e.handle = {};
    e.live = false;
    owners_.Remove(e.owner);
    // After slot 3 ends at generation 1, the id {3, 1} fails Live even when the slot is reused as
    // {3, 2}. Wrap-around skips 0, which marks the null id.
    if (++e.generation == 0) e.generation = 1;
    --runningCount_;
    freeSlots_.push_back(slot);
    // Last, because the frame's destructors may start or stop routines themselves.
    handle.destroy();
}

void RoutineScheduler::Stop(RoutineId id) {
    if (!Live(id)) return;
    // A routine on the call stack cannot be destroyed under its own feet.
    if (Executing(id.slot)) entries_[id.slot].stopRequested = true;
    else Destroy(id.slot);
}

void RoutineScheduler::StopByOwner(ObjectHandle owner) {
    if (!owners_.MayOwnAny(owner)) return;
    // The size is read each round, since destructors run by Stop may start routines and grow
    // entries_.
    for (uint32_t slot = 0; slot < entries_.size(); ++slot) {
        const Entry& e = entries_[slot];
        if (e.live && e.owner == owner) Stop({slot, e.generation});
    }
}

void RoutineScheduler::StopAll() {
    for (uint32_t slot = 0; slot < entries_.size(); ++slot) {
        const Entry& e = entries_[slot];
        if (e.live) Stop({slot, e.generation});
    }
}

void RoutineScheduler::Resume(float scaledDt, float unscaledDt) {
    // A nested pass would compact order_ while the outer loop is indexing it.
    if (resuming_) {
        log::Warning("routine: Resume called from inside a routine; ignored");
        return;
    }
    resuming_ = true;
    const size_t count = order_.size();
    for (size_t i = 0; i < count; ++i) {
        const RoutineId id = order_[i];
        if (!Live(id)) continue;
        if (!OwnerAlive(entries_[id.slot].owner)) {
            Destroy(id.slot);
            continue;
        }
        const Routine::Handle leaf = entries_[id.slot].handle.promise().leaf;
        RoutineWait* wait = leaf.promise().wait;
        bool ready = true;
        if (wait) {
            try {
                ready = wait->Tick(scaledDt, unscaledDt);
            } catch (const std::exception& e) {
                log::Error(std::string("routine stopped by an exception in its wait: ") + e.what());
                Destroy(id.slot);
                continue;
            } catch (...) {
                log::Error("routine stopped by an unknown exception in its wait");
                Destroy(id.slot);
                continue;
            }
        }
        // The wait's condition is user code: it may have stopped this very routine.
        if (ready && Live(id)) Run(id, leaf);
    }
    resuming_ = false;
    // Stale ids are dropped only after the loop, so its indexes hold; remove_if keeps the start
    // order.
    order_.erase(std::remove_if(order_.begin(), order_.end(), [this](RoutineId id) { return !Live(id); }),
                 order_.end());
}

}  // namespace engine

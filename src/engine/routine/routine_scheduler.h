// Runs routines once per frame on behalf of the objects that own them.
//
// - Start runs the routine's body at once, up to its first suspension.
// - Resume (once per frame, after the tween update) resumes, in start order, every routine
//   whose wait is over; each at most once per call. A routine started during Resume is not
//   resumed again by that call.
// - A routine whose owner is no longer alive, or that was stopped, is destroyed without being
//   resumed: the code after its await never runs, and its locals' destructors do. A routine
//   that stops itself runs on to its next suspension and is destroyed there.
// - A null owner handle means the routine belongs to the scheduler itself.
// - No exception ever leaves the scheduler: an exception thrown by a routine is logged and
//   stops that routine.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/owner_tally.h"
#include "engine/routine/routine.h"

namespace engine {

struct RoutineId {
    uint32_t slot = 0;
    uint32_t generation = 0;  // 0 never names a running routine
    constexpr bool IsNull() const { return generation == 0; }
    constexpr bool operator==(const RoutineId&) const = default;
};

class RoutineScheduler {
public:
    // liveness answers whether an owner object still exists; the default view says "always".
    explicit RoutineScheduler(ObjectLiveness liveness = {});
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    // Returns a null id when the routine is empty or its owner is already dead. The id of a
    // routine that finished without suspending is valid but no longer running.
    RoutineId Start(ObjectHandle owner, Routine routine);
    void Stop(RoutineId id);
    void StopByOwner(ObjectHandle owner);
    void StopAll();

    void Resume(float scaledDt, float unscaledDt);

    bool IsRunning(RoutineId id) const;
    int RunningCount() const { return runningCount_; }

private:
    struct Entry {
        Routine::Handle handle{};
        ObjectHandle owner{};
        uint32_t generation = 1;
        bool live = false;
        bool stopRequested = false;
    };

    bool Live(RoutineId id) const;
    bool Executing(uint32_t slot) const;
    // Runs the routine's innermost waiting coroutine and cleans up if it is over.
    void Run(RoutineId id, Routine::Handle leaf);
    void Destroy(uint32_t slot);
    bool OwnerAlive(ObjectHandle owner) const;

    ObjectLiveness liveness_;
    OwnerTally owners_;  // live entries per owner, kept by Start and Destroy
    std::vector<Entry> entries_;
    std::vector<uint32_t> freeSlots_;
    std::vector<RoutineId> order_;     // in start order; may hold stale ids
    std::vector<uint32_t> executing_;  // slots whose frames are on the call stack
    int runningCount_ = 0;
    bool resuming_ = false;
};

}  // namespace engine

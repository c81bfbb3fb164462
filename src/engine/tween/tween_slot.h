// Internal storage of one tween (private to the tween module).
#pragma once

#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween.h"

namespace engine::tween_detail {

inline constexpr uint32_t kNoSlot = std::numeric_limits<uint32_t>::max();
// Steps that land this close to an end or a loop boundary are snapped onto it, so float
// frame times (0.1f three times is not quite 0.3f) still finish on the frame they should.
inline constexpr double kTimeSnap = 1e-5;
inline constexpr double kInfinity = std::numeric_limits<double>::infinity();

enum class Kind : uint8_t { Tweener, Call, Sequence };

// Getter is empty for tweens with a fixed start value.
template <class T>
struct Track {
    std::function<T()> getter;
    std::function<void(T)> setter;
    T start{};
    T end{};
};
using AnyTrack = std::variant<std::monostate, Track<float>, Track<Vec2>, Track<Vec3>, Track<Color>>;

struct Child {
    uint32_t slot = kNoSlot;
    uint32_t generation = 0;
    double at = 0;    // start on the parent's timeline
    double span = 0;  // delay plus all loops
};

struct Slot {
    uint32_t generation = 1;
    bool live = false;
    Kind kind = Kind::Tweener;

    // Timing.
    double duration = 0;  // one loop (for sequences: the timeline length)
    int loops = 1;        // < 0: endless
    LoopType loopType = LoopType::Restart;
    double delay = 0;
    Ease ease = Ease::OutQuad;
    bool unscaled = false;
    bool autoKill = true;

    // Playhead and state.
    double time = 0;  // over all loops, excluding the delay
    double delayElapsed = 0;
    bool delayDone = true;
    bool started = false;     // start values read
    bool playedOnce = false;  // OnStart fired
    bool playing = true;
    bool backwards = false;
    bool complete = false;
    bool locked = false;  // updated or nested: timing can no longer change
    uint32_t parent = kNoSlot;
    uint32_t moveSerial = 0;    // bumped by every move, so an outer move sees a nested one
    double completedLoops = 0;  // at 'time'; kept so an update divides only once

    // Identity.
    const void* target = nullptr;
    ObjectHandle link{};
    int id = 0;
    bool hasId = false;
    std::string stringId;

    std::array<std::function<void()>, 6> callbacks;
    AnyTrack track;
    std::function<void()> call;  // delayed calls and sequence callbacks
    bool callOnJump = true;      // false for sequence callbacks: they fire only when played

    std::vector<Child> children;  // sorted by 'at' when the sequence starts
    double lastAt = 0;            // where Join places the next child

    bool Endless() const { return loops < 0 && duration > 0; }
    int EffectiveLoops() const { return duration > 0 ? loops : 1; }
    double Total() const { return Endless() ? kInfinity : duration * EffectiveLoops(); }
    double Span() const { return delay + duration * (loops < 0 ? 1 : EffectiveLoops()); }
};

// Index of the loop that 'time' lies in when looking forwards: a boundary belongs to the
// loop that starts there, except the very end, which belongs to the last loop.
inline double LoopIndexForward(double time, double duration, int loops) {
    double li = std::floor(time / duration);
    if ((li + 1) * duration <= time) li += 1;
    else if (li * duration > time) li -= 1;
    if (li < 0) li = 0;
    if (loops > 0 && li > loops - 1) li = loops - 1;
    return li;
}

// Index of the loop being played when moving backwards from 'time': a boundary belongs to
// the loop that ends there.
inline double LoopIndexBackward(double time, double duration, int loops) {
    double li = LoopIndexForward(time, duration, loops);
    if (li > 0 && li * duration >= time) li -= 1;
    return li;
}

inline bool IsOdd(double loopIndex) { return (static_cast<int64_t>(loopIndex) & 1) != 0; }

// Loops completed at 'time' (the last one counts once the tween is complete).
inline double CompletedAt(const Slot& t, double time, bool complete) {
    if (complete) return t.EffectiveLoops();
    if (t.duration <= 0 || t.loops == 1) return 0;
    return LoopIndexForward(time, t.duration, t.loops);
}

// Whether a forward play step to 'to' (already snapped) does nothing but move the playhead:
// OnStart has fired, the tween is no sequence (whose children may call back anywhere), and
// 'to' stays short of the end of the loop the tween is in. While a tween is incomplete,
// completedLoops is the index of that loop, so the loop ends at (completedLoops + 1) * duration,
// which is never beyond Total(); a tween of zero duration never qualifies.
inline bool StaysInsideLoop(const Slot& t, double to) {
    return t.kind != Kind::Sequence && t.playedOnce && !t.complete && to < (t.completedLoops + 1) * t.duration;
}

// Moves a step's result onto the end or the next loop boundary in the direction of travel
// when it falls just short of it.
inline double SnapTime(const Slot& t, double time, bool forward) {
    const double total = t.Total();
    if (forward && time >= total - kTimeSnap) return total;
    if (!forward && time <= kTimeSnap) return 0;
    if (t.duration > 0 && t.loops != 1) {
        const double boundary = std::round(time / t.duration) * t.duration;
        if (forward && time < boundary && boundary - time <= kTimeSnap) return boundary;
        if (!forward && time > boundary && time - boundary <= kTimeSnap) return boundary;
    }
    return time;
}

}  // namespace engine::tween_detail

namespace engine {

// Holds back the freeing of killed slots while any operation that may call user code is
// running, so a callback never destroys the function object it is executing.
class TweenManager::Scope {
public:
    explicit Scope(TweenManager& manager) : manager_(manager) { ++manager_.depth_; }
    ~Scope() {
        if (--manager_.depth_ == 0) manager_.FlushFreed();
    }
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

private:
    TweenManager& manager_;
};

// Remembers a slot's generation and move serial: if either changed, a callback killed or
// moved the tween and the move in progress must stop.
struct TweenManager::Guard {
    const tween_detail::Slot* slot;
    uint32_t generation;
    uint32_t serial;
    bool Intact() const { return slot->generation == generation && slot->moveSerial == serial; }
};

}  // namespace engine

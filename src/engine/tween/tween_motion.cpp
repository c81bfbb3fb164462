// Moving a tween's playhead: values, loops, callbacks and the children of sequences.
#include <algorithm>
#include <type_traits>

#include "engine/tween/tween.h"
#include "engine/tween/tween_slot.h"

namespace engine {

using tween_detail::Child;
using tween_detail::Kind;
using tween_detail::kNoSlot;
using tween_detail::LoopIndexBackward;
using tween_detail::LoopIndexForward;
using tween_detail::Track;

namespace {

// Exact at both ends, so a finished tween holds precisely its end value.
template <class T>
T Interpolate(const T& a, const T& b, float e) {
    // Factors outside 0 to 1, from overshooting eases or Incremental loops, pass through to Lerp
    // and extrapolate.
    if (e == 0.0f) return a;
    if (e == 1.0f) return b;
    return Lerp(a, b, e);
}

}  // namespace

// Prepares a tween on its first move: a sequence sorts its children, a value tween reads its start
// value. MoveTo sets started beforehand, so a getter that moves the same tween does not get here
// twice.
void TweenManager::Startup(Slot& t) {
    if (t.kind == Kind::Sequence) {
        // Stable insertion sort by start time (no allocation, and sequences are short).
        auto& c = t.children;
        // The strict comparison leaves children with equal start times in the order they were
        // added.
        for (size_t i = 1; i < c.size(); ++i)
            for (size_t j = i; j > 0 && c[j - 1].at > c[j].at; --j) std::swap(c[j - 1], c[j]);
        return;
    }
    std::visit(
        [](auto& track) {
            if constexpr (!std::is_same_v<std::decay_t<decltype(track)>, std::monostate>)
                if (track.getter) track.start = track.getter();
        },
        t.track);
}

void TweenManager::ApplyValue(Slot& t) {
    float eased;
    if (t.duration <= 0) {
        // A zero-length tween has no progress to compute, so it shows its end value when complete
        // and its start value otherwise.
        eased = t.complete ? 1.0f : 0.0f;
    } else {
        // When complete, the last loop is used, not the one after it. Two Yoyo loops end in loop
        // 1, which is odd, so progress 1 becomes 0 and the tween rests at its start value.
        const double loop = t.complete ? t.EffectiveLoops() - 1 : t.completedLoops;
        double progress = t.complete ? 1.0 : std::clamp((t.time - loop * t.duration) / t.duration, 0.0, 1.0);
        if (t.loopType == LoopType::Yoyo && tween_detail::IsOdd(loop)) progress = 1.0 - progress;
        eased = Evaluate(t.ease, static_cast<float>(progress));
        // Each finished loop adds one whole step: from 10 to 15, halfway through loop 2 with a
        // linear ease, the factor is 2.5 and the value 22.5.
        if (t.loopType == LoopType::Incremental) eased += static_cast<float>(loop);
    }
    std::visit(
        [eased](auto& track) {
            if constexpr (!std::is_same_v<std::decay_t<decltype(track)>, std::monostate>)
                if (track.setter) track.setter(Interpolate(track.start, track.end, eased));
        },
        t.track);
}

// Every change of a playhead goes through here. Play fires all callbacks, Jump leaves out OnStart
// and OnStepComplete, and Silent only applies values. A Call's function runs in Play, or in Jump
// if callOnJump is set.
void TweenManager::MoveTo(uint32_t slot, double to, Mode mode, bool forward) {
    Scope scope(*this);
    Slot& t = At(slot);
    // Each move takes a new serial number. User code may kill or move this tween, so the guard is
    // tested after each such call and the older move gives up.
    const Guard guard{&t, t.generation, ++t.moveSerial};
    const double total = t.Total();
    to = std::clamp(to, 0.0, total);
    const double from = t.time;
    const bool wasComplete = t.complete;

    if (!t.started) {
        t.started = true;
        Startup(t);
        if (!guard.Intact()) return;
    }
    if (mode == Mode::Play && !t.playedOnce) {
        t.playedOnce = true;
        Fire(t, Callback::Start);
        if (!guard.Intact()) return;
    }
    // Children move before the sequence takes its final time and fires its own OnUpdate.
    if (t.kind == Kind::Sequence && !MoveSequence(slot, from, to, mode, forward, guard)) return;

    t.time = to;
    // A zero-length tween is at its end and its start at once, so the direction decides: only a
    // forward move completes it.
    t.complete = !t.Endless() && to >= total && (total > 0 || forward);
    const double loopsBefore = t.completedLoops;
    t.completedLoops = tween_detail::CompletedAt(t, to, t.complete);
    if (t.kind == Kind::Tweener) {
        ApplyValue(t);
        if (!guard.Intact()) return;
    }
    if (mode == Mode::Silent) return;

    Fire(t, Callback::Update);
    if (!guard.Intact()) return;
    // Sequences fire their steps in MoveSequence, between loops. Other tweens catch up here: with
    // a duration of 1, a frame from 0.8 to 3.2 fires three steps.
    if (t.kind != Kind::Sequence && mode == Mode::Play && forward) {
        const double steps = t.completedLoops - loopsBefore;
        for (double i = 0; i < steps; ++i) {
            Fire(t, Callback::StepComplete);
            if (!guard.Intact()) return;
        }
    }

    const bool root = t.parent == kNoSlot;
    if (t.complete && !wasComplete) {
        if (root) t.playing = false;  // a kept tween rests at its end; callbacks may replay it
        if (t.kind == Kind::Call && t.call && (mode == Mode::Play || t.callOnJump)) {
            const uint32_t generation = t.generation;
            // Moved out while it runs, as in Fire, and put back afterwards so that a replay can
            // call it again.
            std::function<void()> fn = std::move(t.call);
            t.call = nullptr;
            fn();
            if (t.live && t.generation == generation && !t.call) t.call = std::move(fn);
            if (!guard.Intact()) return;
        }
        Fire(t, Callback::Complete);
        if (!guard.Intact()) return;
        // OnKill therefore comes after OnComplete, and only for roots; a finished child stays so
        // its sequence can loop or rewind it.
        if (root && t.autoKill) KillSlot(slot, true);
        return;
    }
    if (!forward && to <= 0) {
        if (root && mode == Mode::Play) t.playing = false;
        // No OnRewind if the tween was already at its start. wasComplete covers zero-length
        // tweens, whose time never leaves 0.
        if (from > 0 || wasComplete) Fire(t, Callback::Rewind);
    }
}

bool TweenManager::MoveSequence(uint32_t slot, double from, double to, Mode mode, bool forward, const Guard& guard) {
    Slot& q = At(slot);
    const double d = q.duration;
    if (d <= 0) {
        // With no length there is one position, so -1 stands for before the start and undoes
        // children placed at 0.
        if (!MoveChildren(slot, forward ? 0.0 : -1.0, mode, forward, guard)) return false;
        if (mode == Mode::Play && forward && !q.complete) {
            Fire(q, Callback::StepComplete);
            return guard.Intact();
        }
        return true;
    }

    const int loops = q.EffectiveLoops();
    const double total = q.Total();
    const bool restartLoops = q.loopType != LoopType::Yoyo;
    double cur = from;
    bool first = true;
    // Walk one loop at a time, so every loop's children and callbacks are played in order.
    while (first || cur != to) {
        first = false;
        const bool fwd = to > cur || (to == cur && forward);
        const double loop = fwd ? LoopIndexForward(cur, d, loops) : LoopIndexBackward(cur, d, loops);
        const double loopStart = loop * d;
        const double loopEnd = (loop + 1) * d;
        if (!fwd && restartLoops && cur > 0 && cur < total && cur == loopEnd) {
            // Backwards out of the start of a Restart loop: the loop below is entered at its end.
            if (!ResetChildren(slot, true, guard)) return false;
        }
        const double boundary = fwd ? loopEnd : loopStart;
        // Each pass stops at the loop's edge or the target. With d = 2, moving from 1.5 to 5 gives
        // 1.5 to 2, 2 to 4 and 4 to 5.
        const double segmentEnd = fwd ? std::min(to, boundary) : std::max(to, boundary);
        const bool mirrored = !restartLoops && tween_detail::IsOdd(loop);
        double local = std::clamp(segmentEnd - loopStart, 0.0, d);
        // Odd Yoyo loops run the children in reverse: with d = 2, time 2.5 is 0.5 into loop 1, so
        // the children are placed at 1.5.
        if (mirrored) local = d - local;
        if (!MoveChildren(slot, local, mode, mirrored ? !fwd : fwd, guard)) return false;

        const bool moved = segmentEnd != cur;
        cur = segmentEnd;
        // Kept current per segment, so a callback that asks for the elapsed time does not see the
        // old one.
        q.time = cur;
        if (fwd && moved && cur == boundary) {
            if (mode == Mode::Play) {
                Fire(q, Callback::StepComplete);
                if (!guard.Intact()) return false;
            }
            // Children return to their start before the next loop, but not after the last one,
            // whose end values must stay.
            if (restartLoops && boundary < total && !ResetChildren(slot, false, guard)) return false;
        }
    }
    return true;
}

// Places each child at the sequence's local time. Going backwards the order is reversed, so where
// children drive the same value the earlier one writes last.
bool TweenManager::MoveChildren(uint32_t slot, double local, Mode mode, bool forward, const Guard& guard) {
    Slot& q = At(slot);
    const size_t count = q.children.size();
    // Arriving backwards at the start undoes everything, callbacks placed at 0 included.
    const bool beforeStart = !forward && local <= 0;
    for (size_t k = 0; k < count; ++k) {
        const Child c = q.children[forward ? k : count - 1 - k];
        Slot* child = Live({c.slot, c.generation});
        if (!child) continue;
        if (!OwnerAlive(*child)) {
            KillSlot(c.slot, false);
            continue;
        }
        const double childLocal = beforeStart ? -1.0 : local - c.at;
        const bool reachedEnd = childLocal >= c.span;
        // The child's delay is part of its span: with at 1, delay 0.5 and local time 2, its own
        // time is 0.5.
        double target = std::clamp(childLocal, 0.0, c.span) - child->delay;
        if (forward) {
            // Leaving it unstarted also puts off its getter, so it picks up the value left by
            // earlier children.
            if (!child->started && (childLocal < 0 || target < 0)) continue;  // not reached yet
            target = std::max(target, 0.0);
            // Already in place. A zero-length child that is reached but not complete has the right
            // time too, yet must still be moved to complete.
            if (child->started && child->time == target && (child->complete || !reachedEnd)) continue;
        } else {
            if (!child->started) continue;
            target = std::max(target, 0.0);
            // The reverse case: a completed zero-length child must be moved to become incomplete
            // again, although its time stays the same.
            if (child->time == target && !(child->complete && !reachedEnd)) continue;
        }
        MoveTo(c.slot, target, mode, forward);
        if (!guard.Intact()) return false;
    }
    return true;
}

// Puts started children at one end without firing callbacks. Towards the end the latest child
// writes last, towards the start the earliest, so shared values finish as that end of the loop
// requires.
bool TweenManager::ResetChildren(uint32_t slot, bool toEnd, const Guard& guard) {
    Slot& q = At(slot);
    const size_t count = q.children.size();
    for (size_t k = 0; k < count; ++k) {
        const Child c = q.children[toEnd ? k : count - 1 - k];
        Slot* child = Live({c.slot, c.generation});
        if (!child || !child->started) continue;
        MoveTo(c.slot, toEnd ? child->Total() : 0.0, Mode::Silent, toEnd);
        if (!guard.Intact()) return false;
    }
    return true;
}

}  // namespace engine

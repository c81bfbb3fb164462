// Tween creation, lifetime, the per-frame update and the controls behind the handles.
#include <algorithm>
#include <string>

#include "engine/core/log.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_slot.h"

namespace engine {

using tween_detail::Kind;
using tween_detail::kNoSlot;
using tween_detail::Track;

namespace {
// Slots live in fixed pages, so adding a page moves only the page pointers. A Slot& therefore
// stays valid while a callback creates more tweens. Slot 70 is entry 6 of page 1.
constexpr uint32_t kPageSize = 64;
}

TweenManager::TweenManager(ObjectLiveness liveness) : liveness_(liveness) {
    // Room for a busy screen up front, so Update's bookkeeping never grows in steady state.
    active_.reserve(1024);
    rootSnapshot_.reserve(1024);  // a kill by target copies active_ in a fought frame
    freeSlots_.reserve(1024);
    pendingFree_.reserve(256);
}

// Tweens still alive at this point just go away with the members; no OnKill or completion is fired
// for them.
TweenManager::~TweenManager() = default;

// ---- slots -----------------------------------------------------------------------------

TweenManager::Slot& TweenManager::At(uint32_t slot) const { return pages_[slot / kPageSize][slot % kPageSize]; }

// Turns an id into its slot, or null once the tween is dead. The generation check rejects an old
// id even when its slot has been reused by a newer tween.
TweenManager::Slot* TweenManager::Live(TweenId id) const {
    if (id.slot >= slotCount_) return nullptr;
    Slot& t = At(id.slot);
    return t.live && t.generation == id.generation ? &t : nullptr;
}

// Gate for the playback controls: nested tweens are refused, and a tween whose owner has died is
// killed silently here instead of being moved.
TweenManager::Slot* TweenManager::Controllable(TweenId id) {
    Slot* t = Live(id);
    if (!t || t->parent != kNoSlot) return nullptr;
    if (!OwnerAlive(*t)) {
        KillSlot(id.slot, false);
        return nullptr;
    }
    return t;
}

// Reuses the most recently freed slot, or else extends the slot range by one. The slot comes back
// reset and live, but is not in active_ until Register is called.
uint32_t TweenManager::Allocate() {
    uint32_t index;
    if (!freeSlots_.empty()) {
        index = freeSlots_.back();
        freeSlots_.pop_back();
    } else {
        // A page is added exactly when the index enters it: at 0, 64, 128 and so on.
        if (slotCount_ % kPageSize == 0) pages_.push_back(std::make_unique<Slot[]>(kPageSize));
        index = slotCount_++;
    }
    Slot& t = At(index);
    // The generation has to survive the reset; otherwise ids handed out for the slot's earlier
    // tweens could match again.
    const uint32_t generation = t.generation;
    t = Slot{};
    t.generation = generation;
    t.live = true;
    return index;
}

// Every new tween starts as a root. The push and the increment belong together, because Update
// compares the size of active_ with rootCount_ to detect stale ids.
TweenId TweenManager::Register(uint32_t slot) {
    const TweenId id{slot, At(slot).generation};
    active_.push_back(id);
    ++rootCount_;
    return id;
}

// The slot goes to pendingFree_ rather than freeSlots_, so Allocate cannot hand it out while
// OnKill or a caller up the stack still uses it. Its id stays in active_ until Update compacts the
// list.
void TweenManager::KillSlot(uint32_t slot, bool fireOnKill) {
    Slot& t = At(slot);
    if (!t.live) return;
    Scope scope(*this);
    // Cleared before anything else runs, so a second kill of the same slot from a callback returns
    // at the check above.
    t.live = false;
    owners_.Remove(t.link);
    // Bumping the generation invalidates all outstanding ids at once. On wraparound 0 is skipped:
    // 4294967295 is followed by 1.
    if (++t.generation == 0) t.generation = 1;
    if (t.parent == kNoSlot) --rootCount_;
    pendingFree_.push_back(slot);
    // Children die with their sequence, silently: the sequence's OnKill speaks for them.
    for (const auto& child : t.children)
        if (Live({child.slot, child.generation})) KillSlot(child.slot, false);
    if (fireOnKill) Fire(t, Callback::Kill);
}

void TweenManager::FlushFreed() {
    // A nested call leaves its work to the loop already running, which also picks up slots
    // appended meanwhile.
    if (flushing_) return;
    flushing_ = true;
    // Releasing captures may run user destructors that kill more tweens; keep going until done.
    for (size_t i = 0; i < pendingFree_.size(); ++i) {
        // Indexed access matters here: a destructor that kills a tween can grow pendingFree_ and
        // move its storage, while the Slot itself stays put in its page.
        Slot& t = At(pendingFree_[i]);
        for (auto& fn : t.callbacks) fn = nullptr;
        t.track = std::monostate{};
        t.call = nullptr;
        t.children.clear();
        t.stringId.clear();
        // Offered for reuse only after the captures are gone, so a destructor that creates a tween
        // cannot be given the slot being cleared.
        freeSlots_.push_back(pendingFree_[i]);
    }
    pendingFree_.clear();
    flushing_ = false;
}

bool TweenManager::OwnerAlive(const Slot& t) const { return t.link.IsNull() || liveness_.Alive(t.link); }

void TweenManager::Fire(Slot& t, Callback which) {
    auto& stored = t.callbacks[static_cast<size_t>(which)];
    if (!stored) return;
    // Run a moved-out copy: the callback may replace itself or kill its tween. Moving a
    // std::function never allocates.
    const uint32_t generation = t.generation;
    std::function<void()> fn = std::move(stored);
    // A moved-from std::function is valid but unspecified, so it is emptied explicitly; the test
    // after the call relies on that. While fn runs, the same event on this tween finds nothing to
    // call and does not recurse.
    stored = nullptr;
    fn();
    // Put the callback back only if this same tween is still alive and fn did not install a
    // successor. After a kill it is dropped, so OnKill runs once.
    if (t.live && t.generation == generation && !stored) stored = std::move(fn);
}

// ---- creation --------------------------------------------------------------------------

TweenRef TweenManager::Float(float from, float to, float duration, std::function<void(float)> setter) {
    const uint32_t slot = Allocate();
    Slot& t = At(slot);
    t.duration = std::max(0.0f, duration);
    // The empty getter leaves from as the start value, unlike To, which stores a getter.
    t.track = Track<float>{{}, std::move(setter), from, to};
    return TweenRef(this, Register(slot));
}

// type_identity_t keeps the two functions out of deduction, so T comes from endValue alone and
// plain lambdas convert to std::function.
template <TweenValue T>
TweenRef TweenManager::To(std::type_identity_t<std::function<T()>> getter,
                          std::type_identity_t<std::function<void(T)>> setter, T endValue, float duration) {
    const uint32_t slot = Allocate();
    Slot& t = At(slot);
    t.duration = std::max(0.0f, duration);
    // Only a placeholder when there is a getter: the getter is stored, not called, at creation.
    T start = T{};
    if (!getter) start = endValue;  // nothing to read: the tween just holds its end value
    t.track = Track<T>{std::move(getter), std::move(setter), start, endValue};
    return TweenRef(this, Register(slot));
}

// The template body lives in this source file, so other files can link only against the types
// instantiated here. A new value type needs its own line.
template TweenRef TweenManager::To<float>(std::function<float()>, std::function<void(float)>, float, float);
template TweenRef TweenManager::To<Vec2>(std::function<Vec2()>, std::function<void(Vec2)>, Vec2, float);
template TweenRef TweenManager::To<Vec3>(std::function<Vec3()>, std::function<void(Vec3)>, Vec3, float);
template TweenRef TweenManager::To<Color>(std::function<Color()>, std::function<void(Color)>, Color, float);

TweenRef TweenManager::DelayedCall(float delay, std::function<void()> fn) {
    // Without a delay, fn runs before this returns and the caller gets an empty ref, with no tween
    // to control.
    if (delay <= 0) {
        Scope scope(*this);
        if (fn) fn();
        return TweenRef{};
    }
    const uint32_t slot = Allocate();
    Slot& t = At(slot);
    t.kind = Kind::Call;
    // The wait is stored as the duration, not as the tween's delay, so a SetDelay on top is waited
    // out first and adds to it.
    t.duration = delay;
    t.call = std::move(fn);
    return TweenRef(this, Register(slot));
}

SequenceRef TweenManager::Sequence() {
    const uint32_t slot = Allocate();
    At(slot).kind = Kind::Sequence;
    return SequenceRef(this, Register(slot));
}

// ---- the frame update ------------------------------------------------------------------

// MoveTo's play step when StaysInsideLoop holds, run from Update's scope (and kept beside it,
// so it inlines there): the tween has started, stays incomplete and in its loop (so
// completedLoops stands), and no step, completion or rewind can be due, which leaves the
// value and OnUpdate.
void TweenManager::StepInsideLoop(Slot& t, double to) {
    // A kill changes the generation and a later step changes moveSerial, so the guard can tell
    // whether this step is still the current one.
    const Guard guard{&t, t.generation, ++t.moveSerial};
    t.time = to;
    if (t.kind == Kind::Tweener) {
        ApplyValue(t);
        // Applying the value can run user code that kills or moves the tween; OnUpdate must not
        // follow from an outdated step.
        if (!guard.Intact()) return;
    }
    Fire(t, Callback::Update);
}

void TweenManager::Update(float scaledDt, float unscaledDt) {
    if (updating_) {
        log::Warning("tween: Update called from inside a tween callback; ignored");
        return;
    }
    Scope scope(*this);
    updating_ = true;
    // Only tweens that existed before this call are updated: ones created by callbacks wait.
    const size_t count = active_.size();
    for (size_t i = 0; i < count; ++i) {
        const TweenId id = active_[i];
        Slot* t = Live(id);
        if (!t || t->parent != kNoSlot || !t->playing) continue;
        if (!OwnerAlive(*t)) {
            KillSlot(id.slot, false);
            continue;
        }
        // Locks on the first update even if the delay is still running, so SetLoops and SetDelay
        // are refused from here on.
        t->locked = true;
        // Negative frame times count as zero; running in reverse is decided by backwards alone.
        double dt = std::max(0.0f, t->unscaled ? unscaledDt : scaledDt);
        if (!t->delayDone) {
            if (t->backwards) continue;  // nothing has played yet, so there is nothing to rewind
            t->delayElapsed += dt;
            if (t->delayElapsed + tween_detail::kTimeSnap < t->delay) continue;
            // Time beyond the delay is played in the same frame: with a delay of 0.5, 0.48 elapsed
            // and a dt of 0.05, the tween moves by 0.03. The max covers a delay accepted within
            // kTimeSnap of its end, where the difference is slightly negative.
            dt = std::max(0.0, t->delayElapsed - t->delay);
            t->delayDone = true;
        }
        const bool forward = !t->backwards;
        const double to = tween_detail::SnapTime(*t, forward ? t->time + dt : t->time - dt, forward);
        // Most steps of a running tween just move it along inside its loop.
        if (forward && quickSteps_ && tween_detail::StaysInsideLoop(*t, to)) {
            StepInsideLoop(*t, to);
            continue;
        }
        MoveTo(id.slot, to, Mode::Play, forward);
    }
    updating_ = false;
    // rootCount_ counts the live top-level ids in active_, so only a difference leaves stale ones.
    if (active_.size() == static_cast<size_t>(rootCount_)) return;
    // Compaction waits until the loop is over because erasing shifts indices. remove_if keeps the
    // order, so the remaining tweens still update in creation order.
    active_.erase(std::remove_if(active_.begin(), active_.end(),
                                 [this](TweenId id) {
                                     const Slot* t = Live(id);
                                     return !t || t->parent != kNoSlot;
                                 }),
                  active_.end());
}

// ---- filtered operations ---------------------------------------------------------------

template <class Fn>
int TweenManager::ForEachRoot(Fn&& fn) {
    Scope scope(*this);
    // A snapshot: callbacks fired by fn may create or kill tweens while we go. It is taken on a
    // stack kept between calls (a nested call pushes above ours and pops back), so it does not
    // allocate once grown.
    const size_t base = rootSnapshot_.size();
    for (TweenId id : active_) {
        const Slot* t = Live(id);
        if (t && t->parent == kNoSlot) rootSnapshot_.push_back(id);
    }
    const size_t end = rootSnapshot_.size();
    int affected = 0;
    // Each id is looked up again, because an earlier fn may have killed it; such tweens are
    // neither visited nor counted. fn must take the id by value, as a nested call can reallocate
    // the snapshot.
    for (size_t i = base; i < end; ++i)
        if (Slot* t = Live(rootSnapshot_[i]); t && fn(rootSnapshot_[i], *t)) ++affected;
    rootSnapshot_.resize(base);
    return affected;
}

int TweenManager::KillByTarget(const void* target, bool complete) {
    return ForEachRoot([&](TweenId id, Slot& t) {
        if (t.target != target) return false;
        Kill(id, complete);
        return true;
    });
}

int TweenManager::KillById(int value, bool complete) {
    return ForEachRoot([&](TweenId id, Slot& t) {
        // hasId is checked first, since the stored number alone cannot tell an unset id from a
        // chosen one.
        if (!t.hasId || t.id != value) return false;
        Kill(id, complete);
        return true;
    });
}

int TweenManager::KillById(std::string_view value, bool complete) {
    return ForEachRoot([&](TweenId id, Slot& t) {
        // An empty value matches nothing; otherwise it would hit every tween without a string id.
        // The text behind value must outlive the whole pass, callbacks included.
        if (value.empty() || t.stringId != value) return false;
        Kill(id, complete);
        return true;
    });
}

// Tweens created by callbacks during the pass are not in the snapshot and survive it.
int TweenManager::KillAll(bool complete) {
    return ForEachRoot([&](TweenId id, Slot&) {
        Kill(id, complete);
        return true;
    });
}

int TweenManager::PauseByTarget(const void* target) {
    return ForEachRoot([&](TweenId id, Slot& t) {
        if (t.target != target) return false;
        Pause(id);
        return true;
    });
}

// Returns the number of matches, which includes tweens that Play leaves paused because they are
// already at their end.
int TweenManager::PlayByTarget(const void* target) {
    return ForEachRoot([&](TweenId id, Slot& t) {
        if (t.target != target) return false;
        Play(id);
        return true;
    });
}

// Scans slots rather than active_, so nested tweens linked to the owner are found too. OnKill does
// not fire, and children that die with their sequence before the scan reaches them are not
// counted.
int TweenManager::KillByOwner(ObjectHandle owner) {
    if (!owners_.MayOwnAny(owner)) return 0;
    Scope scope(*this);
    int killed = 0;
    for (uint32_t i = 0; i < slotCount_; ++i) {
        const Slot& t = At(i);
        if (t.live && t.link == owner) {
            KillSlot(i, false);
            ++killed;
        }
    }
    return killed;
}

// ---- settings --------------------------------------------------------------------------

namespace {
void WarnLocked(const char* setting) {
    log::Warning(std::string("tween: ") + setting + " ignored on a tween that has already played or is nested");
}
}  // namespace

void TweenManager::SetLoops(TweenId id, int loops, LoopType type) {
    Slot* t = Live(id);
    if (!t) return;
    if (t->locked) return WarnLocked("SetLoops");
    // Any negative count is stored as -1, and 0 becomes a single loop.
    t->loops = loops < 0 ? -1 : std::max(1, loops);
    t->loopType = type;
}

void TweenManager::SetDelay(TweenId id, float seconds) {
    Slot* t = Live(id);
    if (!t) return;
    if (t->locked) return WarnLocked("SetDelay");
    t->delay = std::max(0.0f, seconds);
    t->delayElapsed = 0;
    // A zero delay counts as already waited out, so Update skips the delay branch.
    t->delayDone = t->delay <= 0;
}

void TweenManager::SetUnscaled(TweenId id, bool unscaled) {
    if (Slot* t = Live(id)) t->unscaled = unscaled;
}
void TweenManager::SetTarget(TweenId id, const void* target) {
    if (Slot* t = Live(id)) t->target = target;
}
void TweenManager::SetLink(TweenId id, ObjectHandle owner) {
    Slot* t = Live(id);
    if (!t) return;
    // owners_ has to mirror the links exactly: KillByOwner trusts it to skip the scan, and
    // KillSlot removes whatever link is set at that time.
    owners_.Remove(t->link);
    owners_.Add(owner);
    t->link = owner;
}
void TweenManager::SetIntId(TweenId id, int value) {
    if (Slot* t = Live(id)) {
        t->id = value;
        t->hasId = true;
    }
}
void TweenManager::SetStringId(TweenId id, std::string value) {
    if (Slot* t = Live(id)) t->stringId = std::move(value);
}
void TweenManager::SetAutoKill(TweenId id, bool autoKill) {
    if (Slot* t = Live(id)) t->autoKill = autoKill;
}
void TweenManager::SetEase(TweenId id, Ease ease) {
    if (Slot* t = Live(id)) t->ease = ease;
}
void TweenManager::SetCallback(TweenId id, Callback which, std::function<void()> fn) {
    // Called from within the same callback, this fills the slot Fire has emptied, and Fire then
    // keeps the new function.
    if (Slot* t = Live(id)) t->callbacks[static_cast<size_t>(which)] = std::move(fn);
}

// ---- controls --------------------------------------------------------------------------

void TweenManager::Play(TweenId id) {
    Scope scope(*this);
    Slot* t = Controllable(id);
    if (!t) return;
    // Already where this direction leads: stay paused instead of updating in place.
    if (!t->backwards && t->complete) return;
    // At time 0 there is nothing left to play backwards, unless the tween is complete: one of zero
    // length is both at 0 and complete, and can still be reversed.
    if (t->backwards && t->time <= 0 && !t->complete) return;
    t->playing = true;
}

void TweenManager::Pause(TweenId id) {
    // Only a flag changes, so no callback can fire here and the owner need not be checked.
    if (Slot* t = Live(id); t && t->parent == kNoSlot) t->playing = false;
}

void TweenManager::PlayForward(TweenId id) {
    Scope scope(*this);
    Slot* t = Controllable(id);
    if (!t) return;
    // Set before Play, whose early exits depend on the direction. The new direction sticks even
    // when Play declines to start.
    t->backwards = false;
    Play(id);
}

void TweenManager::PlayBackwards(TweenId id) {
    Scope scope(*this);
    Slot* t = Controllable(id);
    if (!t) return;
    t->backwards = true;
    Play(id);
}

void TweenManager::Rewind(TweenId id) {
    Scope scope(*this);
    Slot* t = Controllable(id);
    if (!t) return;
    t->playing = false;
    // The delay is armed again, so the next play waits it out from the beginning.
    t->delayElapsed = 0;
    t->delayDone = t->delay <= 0;
    t->locked = true;
    MoveTo(id.slot, 0, Mode::Jump, false);
}

void TweenManager::Restart(TweenId id) {
    Scope scope(*this);
    Slot* t = Controllable(id);
    if (!t) return;
    t->backwards = false;
    t->playing = true;  // before the jump, so an OnRewind callback may still pause it
    t->delayElapsed = 0;
    t->delayDone = t->delay <= 0;
    t->locked = true;
    MoveTo(id.slot, 0, Mode::Jump, false);
}

void TweenManager::Complete(TweenId id) {
    Scope scope(*this);
    Slot* t = Controllable(id);
    // An endless tween has no end to jump to, so the call does nothing.
    if (!t || t->Endless()) return;
    // Any remaining delay is skipped.
    t->delayDone = true;
    t->locked = true;
    MoveTo(id.slot, t->Total(), Mode::Jump, true);
}

// Uses Live rather than Controllable, so a nested tween can be killed too, though complete is
// ignored for it.
void TweenManager::Kill(TweenId id, bool complete) {
    Scope scope(*this);
    Slot* t = Live(id);
    if (!t) return;
    if (t->parent == kNoSlot && complete) {
        Complete(id);
        // Completing can run callbacks or end the tween, so the old pointer must not be trusted;
        // the id is resolved again.
        t = Live(id);
        if (!t) return;
    }
    // OnKill is left out when the owner is dead, as its captures may refer to that object.
    KillSlot(id.slot, OwnerAlive(*t));
}

void TweenManager::Goto(TweenId id, float time, bool andPlay) {
    Scope scope(*this);
    Slot* t = Controllable(id);
    if (!t) return;
    const double to = std::clamp(static_cast<double>(time), 0.0, t->Total());
    t->delayDone = true;
    t->locked = true;
    // Set before the jump, so a callback fired by it can still pause or resume the tween.
    t->playing = andPlay;
    // The direction follows from the current time: going from 2.0 to 0.5 is a backward jump, and
    // staying in place counts as forward.
    MoveTo(id.slot, to, Mode::Jump, to >= t->time);
}

// ---- queries ---------------------------------------------------------------------------

bool TweenManager::IsPlaying(TweenId id) const {
    const Slot* t = Live(id);
    return t && t->parent == kNoSlot && t->playing;
}
bool TweenManager::IsComplete(TweenId id) const {
    const Slot* t = Live(id);
    return t && t->complete;
}
bool TweenManager::IsBackwards(TweenId id) const {
    const Slot* t = Live(id);
    return t && t->backwards;
}

float TweenManager::Elapsed(TweenId id, bool includeLoops) const {
    const Slot* t = Live(id);
    if (!t) return 0;
    // A zero duration takes this exit too, which keeps it out of the loop arithmetic below.
    if (includeLoops || t->duration <= 0) return static_cast<float>(t->time);
    // A finished tween reports a full loop rather than the start of one that never comes.
    if (t->complete) return static_cast<float>(t->duration);
    const double loop = tween_detail::LoopIndexForward(t->time, t->duration, t->loops);
    // With a duration of 2 and a time of 5, two loops are behind and the result is 1.
    return static_cast<float>(t->time - loop * t->duration);
}

float TweenManager::Duration(TweenId id, bool includeLoops) const {
    const Slot* t = Live(id);
    if (!t) return 0;
    return static_cast<float>(includeLoops ? t->Total() : t->duration);
}

// A dead id gives 0, the same as a tween still in its first loop.
int TweenManager::CompletedLoops(TweenId id) const {
    const Slot* t = Live(id);
    return t ? static_cast<int>(t->completedLoops) : 0;
}

}  // namespace engine

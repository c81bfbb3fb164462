// Tweens, sequences and delayed calls, all owned by one TweenManager per frame loop.
//
// The rules, close to those of mature tween libraries:
//
// Playing
// - A tween plays as soon as it is created. Its first update happens in the next
//   TweenManager::Update call, which consumes that call's whole time step; a tween created
//   inside an Update (from a callback) therefore waits for the next frame.
// - A tween advances by scaled time, or by unscaled time after SetUnscaled(true), so an
//   unscaled tween still plays at time scale 0.
// - SetDelay waits once before the first play (again after Restart or Rewind). The part of a
//   step left over after the delay is played at once.
// - To<T> reads its start value from the getter when the tween starts, after its delay; a
//   tween inside a sequence starts when the sequence's playhead reaches it.
// - A step beyond the end lands exactly on the end value. Loops use up any surplus:
//   Restart jumps back to the start, Yoyo runs back towards it, Incremental continues from
//   where the previous loop ended. SetLoops(-1) loops endlessly and never completes.
//   A tween of zero duration completes on its first update and never loops.
// - Loop boundaries belong to the next loop: exactly at the end of a Restart loop the tween
//   already shows its start value (the very end of the last loop shows the end value).
//
// Callbacks, in the order they fire within one update
// - OnStart: the first time the tween plays (after its delay). OnUpdate: after every update
//   that set the value. OnStepComplete: each loop finished while playing forwards.
//   OnComplete: on reaching the end. OnKill: when the tween dies (see Killing).
// - On reaching the end the tween is killed (OnKill), unless SetAutoKill(false) kept it: a
//   kept tween pauses at its end and can be played again, backwards or forwards.
// - OnRewind fires when a tween arrives at its start from somewhere else: by playing
//   backwards (it then pauses), by Rewind, or by Restart.
// - Jumps (Goto, Complete, Rewind, Restart) set the value and fire OnUpdate, OnComplete and
//   OnRewind, but never OnStart, OnStepComplete or a sequence's inserted callbacks.
// - Callbacks may create, control and kill any tween, including the one calling back.
//
// Killing and owners
// - Kill(false) never fires OnComplete; Kill(true) first jumps to the end (firing it).
//   OnKill fires on every kill except those caused by the owner's death. A killed tween is
//   never called again.
// - SetLink(owner): before every update (and before any control that fires callbacks) a
//   tween whose owner is no longer alive is killed without calling anything back.
//   KillByOwner does the same and also reaches tweens nested in sequences, so no callback
//   ever runs on a dead object. KillByTarget, KillById and KillAll act on top-level tweens
//   and sequences (a nested tween belongs to its sequence and dies with it).
//
// Sequences
// - A sequence is a timeline of tweens, intervals and callbacks. Append places a tween at the
//   current end, Join at the same time as the last thing added, Insert at a given time.
//   A nested tween occupies its delay plus all its loops (endless loops count as one).
// - A nested tween is driven only by its sequence: its own controls, unscaled flag and
//   auto-kill are ignored. Its callbacks still fire, and its owner's death still removes it
//   silently while the rest of the sequence plays on.
// - A sequence can be filled until its first update; nesting a tween that has already been
//   updated, or one that is already nested, is refused with a warning.
// - Inserted callbacks fire when the playhead passes them while playing forwards (not when
//   playing backwards, and not on jumps). A Restart loop plays them again on every loop.
// - Incremental loops act as Restart loops for sequences. Sequences have no ease.
//
// Handles
// - TweenRef and SequenceRef are light handles (slot + generation). Once the tween is gone,
//   every call on its handle does nothing and queries answer false or 0. A handle must not
//   be used after its manager is destroyed.
// - Update makes no heap allocation in steady state.
#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/owner_tally.h"
#include "engine/tween/ease.h"

namespace engine {

enum class LoopType { Restart, Yoyo, Incremental };

class TweenManager;
class TweenRef;

namespace tween_detail {
struct Slot;
}

// Identifies one tween of a manager: slot index plus the generation that was live there.
struct TweenId {
    uint32_t slot = 0;
    uint32_t generation = 0;  // 0 never names a live tween
    constexpr bool operator==(const TweenId&) const = default;
};

template <class T>
concept TweenValue = std::same_as<T, float> || std::same_as<T, Vec2> || std::same_as<T, Vec3> || std::same_as<T, Color>;

// Settings, callbacks, controls and queries shared by TweenRef and SequenceRef. Setters
// return the handle, so they chain: tweens.Float(...).SetLoops(2).OnComplete(...).
template <class Self>
class TweenControls {
public:
    // -- settings (SetDelay and SetLoops are ignored once the tween has been updated or nested)
    // loops < 0 loops endlessly, 0 counts as 1.
    Self SetLoops(int loops, LoopType type = LoopType::Restart) const;
    Self SetDelay(float seconds) const;
    Self SetUnscaled(bool unscaled = true) const;
    // Any identity (usually the animated object) for KillByTarget, PauseByTarget, PlayByTarget.
    Self SetTarget(const void* target) const;
    // The object the tween belongs to; see "Killing and owners".
    Self SetLink(ObjectHandle owner) const;
    Self SetId(int id) const;
    Self SetStringId(std::string id) const;
    // false keeps the tween after completion so it can be replayed.
    Self SetAutoKill(bool autoKill) const;

    // -- callbacks (each replaces any earlier one of the same kind)
    Self OnStart(std::function<void()> fn) const;
    Self OnUpdate(std::function<void()> fn) const;
    Self OnStepComplete(std::function<void()> fn) const;
    Self OnComplete(std::function<void()> fn) const;
    Self OnRewind(std::function<void()> fn) const;
    Self OnKill(std::function<void()> fn) const;

    // -- controls (ignored on nested tweens, except Kill)
    void Play() const;
    void Pause() const;
    void PlayForward() const;
    void PlayBackwards() const;
    // Back to the start (replaying the delay) and playing forwards.
    void Restart() const;
    // Back to the start (replaying the delay), paused.
    void Rewind() const;
    // Jump to the end and fire OnComplete; no effect on endless loops.
    void Complete() const;
    void Kill(bool complete = false) const;
    // Jump to a time counted over all loops (the delay counts as over); pauses unless andPlay.
    void Goto(float time, bool andPlay = false) const;

    // -- queries
    bool IsActive() const;
    // A top-level tween that is playing; a nested tween answers false (its sequence plays it).
    bool IsPlaying() const;
    bool IsComplete() const;
    bool IsBackwards() const;
    // Time played, excluding the delay; with includeLoops false, within the current loop.
    float Elapsed(bool includeLoops = true) const;
    // Length of one loop, or of all loops (infinite for endless loops).
    float Duration(bool includeLoops = true) const;
    int CompletedLoops() const;

    TweenId Id() const { return id_; }
    bool operator==(const TweenControls& o) const { return manager_ == o.manager_ && id_ == o.id_; }

protected:
    TweenControls() = default;
    TweenControls(TweenManager* manager, TweenId id) : manager_(manager), id_(id) {}
    Self Me() const { return static_cast<const Self&>(*this); }

    TweenManager* manager_ = nullptr;
    TweenId id_{};

    friend class TweenManager;
};

// Handle to a tween (or, after conversion, to a sequence).
class TweenRef : public TweenControls<TweenRef> {
public:
    TweenRef() = default;
    // Ignored for sequences.
    TweenRef SetEase(Ease ease) const;

private:
    using TweenControls::TweenControls;
    friend class TweenManager;
    friend class SequenceRef;
};

// Handle to a sequence. Converts to TweenRef to nest it in another sequence or to wait on it.
class SequenceRef : public TweenControls<SequenceRef> {
public:
    SequenceRef() = default;
    SequenceRef Append(TweenRef tween) const;
    SequenceRef Join(TweenRef tween) const;
    SequenceRef Insert(float at, TweenRef tween) const;
    SequenceRef AppendInterval(float seconds) const;
    SequenceRef PrependInterval(float seconds) const;
    SequenceRef AppendCallback(std::function<void()> fn) const;
    SequenceRef InsertCallback(float at, std::function<void()> fn) const;
    operator TweenRef() const { return TweenRef(manager_, id_); }

private:
    using TweenControls::TweenControls;
    friend class TweenManager;
};

class TweenManager {
public:
    // liveness answers whether an owner object still exists; the default view says "always".
    explicit TweenManager(ObjectLiveness liveness = {});
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    // A float from 'from' to 'to'.
    TweenRef Float(float from, float to, float duration, std::function<void(float)> setter);
    // A value from the getter's value at start to endValue.
    template <TweenValue T>
    TweenRef To(std::type_identity_t<std::function<T()>> getter, std::type_identity_t<std::function<void(T)>> setter,
                T endValue, float duration);
    // Calls fn after delay seconds of scaled time (SetUnscaled for real time). A delay of 0 or
    // less calls fn at once, inside this call, and returns an inactive handle. Complete() or
    // Kill(true) calls fn early; Kill() cancels it.
    TweenRef DelayedCall(float delay, std::function<void()> fn);
    SequenceRef Sequence();

    // Advances every playing top-level tween; see the rules above.
    void Update(float scaledDt, float unscaledDt);

    // Each returns how many top-level tweens it affected.
    int KillByTarget(const void* target, bool complete = false);
    int KillById(int id, bool complete = false);
    int KillById(std::string_view id, bool complete = false);
    int KillAll(bool complete = false);
    int PauseByTarget(const void* target);
    int PlayByTarget(const void* target);
    // Kills every tween (nested ones too) that belongs to owner, without callbacks; returns
    // how many died directly (children of a killed sequence are not counted).
    int KillByOwner(ObjectHandle owner);

    // Live top-level tweens and sequences (playing or not).
    int ActiveCount() const { return rootCount_; }

private:
    template <class>
    friend class TweenControls;
    friend class TweenRef;
    friend class SequenceRef;
    using Slot = tween_detail::Slot;
    enum class Mode { Play, Jump, Silent };
    enum class Placement { Append, Join, Insert };
    enum class Callback { Start, Update, StepComplete, Complete, Rewind, Kill, Count };
    struct Guard;
    class Scope;

    // Slots and their lifetime.
    Slot& At(uint32_t slot) const;
    Slot* Live(TweenId id) const;
    // Live, top-level and owned by a living object (kills it silently otherwise).
    Slot* Controllable(TweenId id);
    uint32_t Allocate();
    TweenId Register(uint32_t slot);
    void KillSlot(uint32_t slot, bool fireOnKill);
    void FlushFreed();
    bool OwnerAlive(const Slot& t) const;
    void Fire(Slot& t, Callback which);

    // Moving playheads.
    void MoveTo(uint32_t slot, double to, Mode mode, bool forward);
    void StepInsideLoop(Slot& t, double to);
    bool MoveSequence(uint32_t slot, double from, double to, Mode mode, bool forward, const Guard& guard);
    bool MoveChildren(uint32_t slot, double local, Mode mode, bool forward, const Guard& guard);
    bool ResetChildren(uint32_t slot, bool toEnd, const Guard& guard);
    void ApplyValue(Slot& t);
    void Startup(Slot& t);

    // Per-tween operations behind the handles.
    void SetLoops(TweenId id, int loops, LoopType type);
    void SetDelay(TweenId id, float seconds);
    void SetUnscaled(TweenId id, bool unscaled);
    void SetTarget(TweenId id, const void* target);
    void SetLink(TweenId id, ObjectHandle owner);
    void SetIntId(TweenId id, int value);
    void SetStringId(TweenId id, std::string value);
    void SetAutoKill(TweenId id, bool autoKill);
    void SetEase(TweenId id, Ease ease);
    void SetCallback(TweenId id, Callback which, std::function<void()> fn);
    void Play(TweenId id);
    void Pause(TweenId id);
    void PlayForward(TweenId id);
    void PlayBackwards(TweenId id);
    void Restart(TweenId id);
    void Rewind(TweenId id);
    void Complete(TweenId id);
    void Kill(TweenId id, bool complete);
    void Goto(TweenId id, float time, bool andPlay);
    bool IsActive(TweenId id) const { return Live(id) != nullptr; }
    bool IsPlaying(TweenId id) const;
    bool IsComplete(TweenId id) const;
    bool IsBackwards(TweenId id) const;
    float Elapsed(TweenId id, bool includeLoops) const;
    float Duration(TweenId id, bool includeLoops) const;
    int CompletedLoops(TweenId id) const;

    // Sequence building.
    void Nest(TweenId sequence, TweenId child, Placement placement, float at);
    void AddInterval(TweenId sequence, float seconds, bool prepend);
    void AddCallback(TweenId sequence, std::function<void()> fn, bool atEnd, float at);

    template <class Fn>
    int ForEachRoot(Fn&& fn);

    ObjectLiveness liveness_;
    OwnerTally owners_;  // live slots per owner, kept by SetLink and KillSlot
    std::vector<std::unique_ptr<Slot[]>> pages_;
    uint32_t slotCount_ = 0;
    std::vector<uint32_t> freeSlots_;
    std::vector<uint32_t> pendingFree_;
    std::vector<TweenId> active_;        // top-level tweens in creation order (may hold stale ids)
    std::vector<TweenId> rootSnapshot_;  // ForEachRoot's snapshots, nested calls stacked
    int rootCount_ = 0;
    int depth_ = 0;
    bool updating_ = false;
    bool flushing_ = false;
    bool quickSteps_ = true;  // false sends every step through MoveTo, to compare the two

    friend class TweenManagerTestAccess;
};

// Explicit instantiations live in tween_manager.cpp.
extern template TweenRef TweenManager::To<float>(std::function<float()>, std::function<void(float)>, float, float);
extern template TweenRef TweenManager::To<Vec2>(std::function<Vec2()>, std::function<void(Vec2)>, Vec2, float);
extern template TweenRef TweenManager::To<Vec3>(std::function<Vec3()>, std::function<void(Vec3)>, Vec3, float);
extern template TweenRef TweenManager::To<Color>(std::function<Color()>, std::function<void(Color)>, Color, float);

// ---- handle forwarding -------------------------------------------------------------------

template <class Self>
Self TweenControls<Self>::SetLoops(int loops, LoopType type) const {
    if (manager_) manager_->SetLoops(id_, loops, type);
    return Me();
}
template <class Self>
Self TweenControls<Self>::SetDelay(float seconds) const {
    if (manager_) manager_->SetDelay(id_, seconds);
    return Me();
}
template <class Self>
Self TweenControls<Self>::SetUnscaled(bool unscaled) const {
    if (manager_) manager_->SetUnscaled(id_, unscaled);
    return Me();
}
template <class Self>
Self TweenControls<Self>::SetTarget(const void* target) const {
    if (manager_) manager_->SetTarget(id_, target);
    return Me();
}
template <class Self>
Self TweenControls<Self>::SetLink(ObjectHandle owner) const {
    if (manager_) manager_->SetLink(id_, owner);
    return Me();
}
template <class Self>
Self TweenControls<Self>::SetId(int id) const {
    if (manager_) manager_->SetIntId(id_, id);
    return Me();
}
template <class Self>
Self TweenControls<Self>::SetStringId(std::string id) const {
    if (manager_) manager_->SetStringId(id_, std::move(id));
    return Me();
}
template <class Self>
Self TweenControls<Self>::SetAutoKill(bool autoKill) const {
    if (manager_) manager_->SetAutoKill(id_, autoKill);
    return Me();
}
template <class Self>
Self TweenControls<Self>::OnStart(std::function<void()> fn) const {
    if (manager_) manager_->SetCallback(id_, TweenManager::Callback::Start, std::move(fn));
    return Me();
}
template <class Self>
Self TweenControls<Self>::OnUpdate(std::function<void()> fn) const {
    if (manager_) manager_->SetCallback(id_, TweenManager::Callback::Update, std::move(fn));
    return Me();
}
template <class Self>
Self TweenControls<Self>::OnStepComplete(std::function<void()> fn) const {
    if (manager_) manager_->SetCallback(id_, TweenManager::Callback::StepComplete, std::move(fn));
    return Me();
}
template <class Self>
Self TweenControls<Self>::OnComplete(std::function<void()> fn) const {
    if (manager_) manager_->SetCallback(id_, TweenManager::Callback::Complete, std::move(fn));
    return Me();
}
template <class Self>
Self TweenControls<Self>::OnRewind(std::function<void()> fn) const {
    if (manager_) manager_->SetCallback(id_, TweenManager::Callback::Rewind, std::move(fn));
    return Me();
}
template <class Self>
Self TweenControls<Self>::OnKill(std::function<void()> fn) const {
    if (manager_) manager_->SetCallback(id_, TweenManager::Callback::Kill, std::move(fn));
    return Me();
}
template <class Self>
void TweenControls<Self>::Play() const {
    if (manager_) manager_->Play(id_);
}
template <class Self>
void TweenControls<Self>::Pause() const {
    if (manager_) manager_->Pause(id_);
}
template <class Self>
void TweenControls<Self>::PlayForward() const {
    if (manager_) manager_->PlayForward(id_);
}
template <class Self>
void TweenControls<Self>::PlayBackwards() const {
    if (manager_) manager_->PlayBackwards(id_);
}
template <class Self>
void TweenControls<Self>::Restart() const {
    if (manager_) manager_->Restart(id_);
}
template <class Self>
void TweenControls<Self>::Rewind() const {
    if (manager_) manager_->Rewind(id_);
}
template <class Self>
void TweenControls<Self>::Complete() const {
    if (manager_) manager_->Complete(id_);
}
template <class Self>
void TweenControls<Self>::Kill(bool complete) const {
    if (manager_) manager_->Kill(id_, complete);
}
template <class Self>
void TweenControls<Self>::Goto(float time, bool andPlay) const {
    if (manager_) manager_->Goto(id_, time, andPlay);
}
template <class Self>
bool TweenControls<Self>::IsActive() const {
    return manager_ && manager_->IsActive(id_);
}
template <class Self>
bool TweenControls<Self>::IsPlaying() const {
    return manager_ && manager_->IsPlaying(id_);
}
template <class Self>
bool TweenControls<Self>::IsComplete() const {
    return manager_ && manager_->IsComplete(id_);
}
template <class Self>
bool TweenControls<Self>::IsBackwards() const {
    return manager_ && manager_->IsBackwards(id_);
}
template <class Self>
float TweenControls<Self>::Elapsed(bool includeLoops) const {
    return manager_ ? manager_->Elapsed(id_, includeLoops) : 0.0f;
}
template <class Self>
float TweenControls<Self>::Duration(bool includeLoops) const {
    return manager_ ? manager_->Duration(id_, includeLoops) : 0.0f;
}
template <class Self>
int TweenControls<Self>::CompletedLoops() const {
    return manager_ ? manager_->CompletedLoops(id_) : 0;
}

inline TweenRef TweenRef::SetEase(Ease ease) const {
    if (manager_) manager_->SetEase(id_, ease);
    return *this;
}

}  // namespace engine

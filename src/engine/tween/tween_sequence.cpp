// Filling sequences: placing tweens, intervals and callbacks on a sequence's timeline.
#include <algorithm>

#include "engine/core/log.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_slot.h"

namespace engine {

using tween_detail::Kind;
using tween_detail::kNoSlot;

namespace {

// Says whether children may still be added. Null or a slot of another kind gives false without a
// log line; a sequence that is locked or already has a parent gives false with a warning, because
// its length may already have been used by a playhead or a parent.
bool Fillable(const tween_detail::Slot* q) {
    if (!q || q->kind != Kind::Sequence) return false;
    if (q->locked || q->parent != kNoSlot) {
        log::Warning("tween: a sequence can only be filled before it first plays or is nested");
        return false;
    }
    return true;
}

}  // namespace

// Places the child on the sequence's timeline and hands it over to the sequence. With a duration
// of 2 and lastAt of 1, appending a child of span 3 puts it at 2 and makes the duration 5; a Join
// after that also starts at 2, beside it. Insert treats a negative time as 0.
void TweenManager::Nest(TweenId sequence, TweenId child, Placement placement, float at) {
    Slot* q = Live(sequence);
    Slot* c = Live(child);
    // A dead child is common (a zero delay call has already run), so it is skipped quietly.
    if (!c || !Fillable(q)) return;
    if (child == sequence || c->parent != kNoSlot || c->locked) {
        log::Warning("tween: only a tween that has not played and is not nested can join a sequence");
        return;
    }
    if (c->loops < 0) c->loops = 1;  // an endless loop would never let the sequence end
    // Covers the delay and all loops: a delay of 0.5 with three loops of 1 takes up 3.5.
    const double span = c->Span();
    double position = 0;
    switch (placement) {
        case Placement::Append: position = q->duration; break;
        case Placement::Join: position = q->lastAt; break;
        case Placement::Insert: position = std::max(0.0f, at); break;
    }
    q->children.push_back({child.slot, child.generation, position, span});
    // Insert moves this too, so a following Join starts with the inserted child and not with the
    // last appended one.
    q->lastAt = position;
    q->duration = std::max(q->duration, position + span);
    c->parent = sequence.slot;
    // From here the child's timing must stay fixed, since its span has been copied into the
    // parent's entry and duration.
    c->locked = true;
    --rootCount_;
}

// An interval has no child of its own, just a shift or a longer duration. Appending 1 to a
// sequence of length 2 gives length 3 and leaves lastAt at 2, so Join starts along with the gap
// while Append starts after it. A negative length counts as 0.
void TweenManager::AddInterval(TweenId sequence, float seconds, bool prepend) {
    Slot* q = Live(sequence);
    if (!Fillable(q)) return;
    const double length = std::max(0.0f, seconds);
    if (prepend) {
        // Children keep their spacing: starts at 0 and 2 become 1 and 3 after prepending 1.
        for (auto& c : q->children) c.at += length;
        q->lastAt = 0;
    } else {
        q->lastAt = q->duration;
    }
    q->duration += length;
}

// Stores the function in a slot of its own, as a child of zero span. The sequence is checked
// before Allocate, so a refused call takes no slot.
void TweenManager::AddCallback(TweenId sequence, std::function<void()> fn, bool atEnd, float at) {
    if (!Fillable(Live(sequence))) return;
    const uint32_t slot = Allocate();
    Slot& c = At(slot);
    c.kind = Kind::Call;
    c.call = std::move(fn);
    c.callOnJump = false;
    c.parent = sequence.slot;
    c.locked = true;
    // Looked up after Allocate, so that no reference to the sequence is held while slots are being
    // handed out.
    Slot& q = At(sequence.slot);
    const double position = atEnd ? q.duration : std::max(0.0f, at);
    q.children.push_back({slot, c.generation, position, 0.0});
    q.lastAt = position;
    // A callback past the end stretches the timeline to reach it: at 5 in a sequence of length 2,
    // the duration becomes 5.
    q.duration = std::max(q.duration, position);
}

// Ids are matched only within one manager, so a tween of another manager is ignored. The reference
// is returned even when nothing was added, which keeps a call chain going.
SequenceRef SequenceRef::Append(TweenRef tween) const {
    if (manager_ && tween.manager_ == manager_) manager_->Nest(id_, tween.id_, TweenManager::Placement::Append, 0);
    return *this;
}
SequenceRef SequenceRef::Join(TweenRef tween) const {
    if (manager_ && tween.manager_ == manager_) manager_->Nest(id_, tween.id_, TweenManager::Placement::Join, 0);
    return *this;
}
SequenceRef SequenceRef::Insert(float at, TweenRef tween) const {
    if (manager_ && tween.manager_ == manager_) manager_->Nest(id_, tween.id_, TweenManager::Placement::Insert, at);
    return *this;
}
SequenceRef SequenceRef::AppendInterval(float seconds) const {
    if (manager_) manager_->AddInterval(id_, seconds, false);
    return *this;
}
SequenceRef SequenceRef::PrependInterval(float seconds) const {
    if (manager_) manager_->AddInterval(id_, seconds, true);
    return *this;
}
SequenceRef SequenceRef::AppendCallback(std::function<void()> fn) const {
    if (manager_) manager_->AddCallback(id_, std::move(fn), true, 0);
    return *this;
}
SequenceRef SequenceRef::InsertCallback(float at, std::function<void()> fn) const {
    if (manager_) manager_->AddCallback(id_, std::move(fn), false, at);
    return *this;
}

}  // namespace engine

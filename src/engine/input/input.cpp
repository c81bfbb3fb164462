/*
 * Turns the raw events that backends queue between frames into the state the game polls. Queueing
 * changes none of that state: BeginFrame clears the last frame's edges, swaps the queue out and
 * applies it in order, while SetHeldState replaces the state in one go. An edge is set where an
 * event differs from the held state, so a repeated down makes no second press, and a key that goes
 * down and up within one frame shows both edges though it ends up not held. The device notice runs
 * last, when the state is complete.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <utility>

namespace engine {

// Room for a busy frame's events and for every finger of two players, so the frames of a
// fight queue and apply input without allocating; a burst beyond it (a flurry of mouse
// motion) grows the lists once, and they keep that storage.
Input::Input() {
    constexpr size_t kEventsReserved = 32;
    constexpr size_t kPointersReserved = 8;
    queue_.reserve(kEventsReserved);
    applying_.reserve(kEventsReserved);
    pointers_.reserve(kPointersReserved);
}

void Input::QueueKey(Key key, bool down) { queue_.push_back({EventKind::Key, key, down}); }

void Input::QueuePointer(int id, Vec2 position, bool down) {
    queue_.push_back({down ? EventKind::PointerDown : EventKind::PointerUp, Key::Unknown, down, id, position});
}

void Input::QueuePointerMove(int id, Vec2 position) {
    queue_.push_back({EventKind::PointerMove, Key::Unknown, false, id, position});
}

void Input::QueueReleaseAll() { queue_.push_back({EventKind::ReleaseAll}); }

void Input::QueueText(std::string_view text) {
    // A paste is bounded: no field of the game takes more than a line.
    constexpr size_t kMaxQueuedText = 256;
    // The inner min keeps the unsigned subtraction from wrapping. With 250 bytes waiting, a
    // 10-byte text adds its first 6.
    queuedText_.append(text.substr(0, kMaxQueuedText - std::min(kMaxQueuedText, queuedText_.size())));
}

void Input::QueuePad(int padIndex, PadButton button, bool down) {
    queue_.push_back({EventKind::Pad, Key::Unknown, down, padIndex, {}, button});
}

void Input::QueuePadAdded(int padIndex) { queue_.push_back({EventKind::PadAdded, Key::Unknown, false, padIndex}); }

void Input::QueuePadRemoved(int padIndex) { queue_.push_back({EventKind::PadRemoved, Key::Unknown, false, padIndex}); }

void Input::QueueWheel(Vec2 position, Vec2 notches) {
    Event e{EventKind::Wheel};
    e.position = position;
    e.notches = notches;
    queue_.push_back(e);
}

bool Input::AnyPressedThisFrame() const {
    if (std::any_of(pointers_.begin(), pointers_.end(), [](const PointerState& p) { return p.pressedThisFrame; }))
        return true;
    // Keys and pads held by a capturing overlay are not the game's.
    return AnyKeyDown() || AnyPadDown();
}

// Copies everything, then drops the lists and callbacks; the frame's edge flags go along, and
// SetHeldState tests them.
Input Input::HeldState() const {
    Input state = *this;
    state.queue_.clear();
    state.applying_.clear();
    state.tap_ = {};
    state.deviceNotice_ = {};
    return state;
}

void Input::SetHeldState(const Input& state) {
    // The live queue and callbacks are set aside because the assignment below overwrites every
    // member.
    std::vector<Event> queue = std::move(queue_);
    EventTap tap = std::move(tap_);
    DeviceNotice notice = std::move(deviceNotice_);
    // Compared before the assignment, after which both sides would be equal.
    const bool padsChanged = !std::equal(std::begin(padConnected_), std::end(padConnected_), state.padConnected_);
    *this = state;
    queue_ = std::move(queue);
    applying_.clear();
    tap_ = std::move(tap);
    deviceNotice_ = std::move(notice);
    if (deviceNotice_ && (padsChanged || anyKeyPressed_ || anyPadPressed_)) deviceNotice_();
}

// The result points into pointers_, so it must not be kept across BeginFrame, which erases and
// adds entries.
const PointerState* Input::Pointer(int id) const {
    for (const auto& p : pointers_)
        if (p.id == id) return &p;
    return nullptr;
}

PointerState& Input::FindOrAddPointer(int id) {
    for (auto& p : pointers_)
        if (p.id == id) return p;
    pointers_.push_back(PointerState{id});
    return pointers_.back();
}

void Input::ApplyKey(Key key, bool down) {
    size_t i = Index(key);
    if (down && !held_[i]) pressed_[i] = anyKeyPressed_ = true;
    if (!down && held_[i]) released_[i] = true;
    held_[i] = down;
}

void Input::ApplyPad(int pad, PadButton b, bool down) {
    // Queueing does not check the index, so an event for a slot outside 0 to 3 is dropped here
    // before it can index the arrays.
    if (!ValidPad(pad)) return;
    size_t i = PadIndex(b);
    if (down && !padHeld_[pad][i]) padPressed_[pad][i] = anyPadPressed_ = true;
    if (!down && padHeld_[pad][i]) padReleased_[pad][i] = true;
    padHeld_[pad][i] = down;
}

void Input::BeginFrame() {
    std::fill(std::begin(pressed_), std::end(pressed_), false);
    anyKeyPressed_ = anyPadPressed_ = false;
    std::fill(std::begin(released_), std::end(released_), false);
    for (int p = 0; p < kMaxPads; ++p) {
        std::fill(std::begin(padPressed_[p]), std::end(padPressed_[p]), false);
        std::fill(std::begin(padReleased_[p]), std::end(padReleased_[p]), false);
    }
    // Pointers released last frame are forgotten now; the others lose their edge flags.
    std::erase_if(pointers_, [](const PointerState& p) { return !p.down; });
    for (auto& p : pointers_) p.pressedThisFrame = p.releasedThisFrame = p.cancelled = false;

    wheelDelta_ = {};
    typed_.clear();
    // The swap hands the just cleared string to queuedText_, which so starts the new frame empty.
    typed_.swap(queuedText_);
    // applying_ was left empty, so queue_ is now empty too. An event queued by the tap during the
    // loop lands there and waits for the next frame instead of disturbing the iteration.
    applying_.swap(queue_);
    bool padsChanged = false;
    for (const Event& e : applying_) {
        if (tap_) tap_(e);
        switch (e.kind) {
            case EventKind::Key: ApplyKey(e.key, e.down); break;
            case EventKind::PointerDown: {
                PointerState& p = FindOrAddPointer(e.id);
                p.position = e.position;
                if (!p.down) p.pressedThisFrame = true;
                p.down = true;
                break;
            }
            case EventKind::PointerUp: {
                PointerState& p = FindOrAddPointer(e.id);
                p.position = e.position;
                // An up for an unknown id adds an entry without a release edge; the next
                // BeginFrame erases it.
                if (p.down) p.releasedThisFrame = true;
                p.down = false;
                break;
            }
            // A move of a pointer that is not down, such as a hovering mouse, adds an entry that
            // lasts only until the next BeginFrame.
            case EventKind::PointerMove: FindOrAddPointer(e.id).position = e.position; break;
            case EventKind::ReleaseAll:
                for (size_t k = 0; k < static_cast<size_t>(Key::Count); ++k)
                    if (held_[k]) ApplyKey(static_cast<Key>(k), false);
                for (int pad = 0; pad < kMaxPads; ++pad)
                    for (size_t b = 0; b < static_cast<size_t>(PadButton::Count); ++b)
                        if (padHeld_[pad][b]) ApplyPad(pad, static_cast<PadButton>(b), false);
                for (auto& p : pointers_)
                    if (p.down) {
                        p.down = false;
                        p.releasedThisFrame = p.cancelled = true;
                    }
                break;
            case EventKind::Pad: ApplyPad(e.id, e.pad, e.down); break;
            case EventKind::Wheel:
                wheelDelta_ += e.notches;
                wheelPosition_ = e.position;
                break;
            case EventKind::PadAdded:
                // exchange returns the old value, so a second added event for a connected slot
                // counts as no change.
                if (ValidPad(e.id)) padsChanged |= !std::exchange(padConnected_[e.id], true);
                break;
            case EventKind::PadRemoved:
                if (ValidPad(e.id)) padsChanged |= std::exchange(padConnected_[e.id], false);
                // Without this, buttons held at removal would stay held in the slot.
                if (ValidPad(e.id))
                    for (size_t b = 0; b < static_cast<size_t>(PadButton::Count); ++b)
                        if (padHeld_[e.id][b]) ApplyPad(e.id, static_cast<PadButton>(b), false);
                break;
        }
    }
    applying_.clear();
    if (deviceNotice_ && (padsChanged || anyKeyPressed_ || anyPadPressed_)) deviceNotice_();
}

}  // namespace engine

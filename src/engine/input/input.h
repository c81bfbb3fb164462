// Keyboard, pointer (mouse and touch fingers) and game-controller state for the current frame.
//
// Backends (the SDL window, tests, autoplay) queue raw events at any time; the frame loop
// applies them at the start of the frame, so "pressed this frame" means "since the last frame".
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/math.h"

namespace engine {

enum class Key : uint8_t {
    Unknown,
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Num0,
    Num1,
    Num2,
    Num3,
    Num4,
    Num5,
    Num6,
    Num7,
    Num8,
    Num9,
    Space,
    Enter,
    Escape,
    Tab,
    Backspace,
    Left,
    Right,
    Up,
    Down,
    LeftShift,
    RightShift,
    LeftCtrl,
    RightCtrl,
    LeftAlt,
    RightAlt,
    F1,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
    Count
};

// Controller buttons by position, not label: South is the bottom face button on every pad.
enum class PadButton : uint8_t {
    South,
    East,
    West,
    North,
    LeftShoulder,
    RightShoulder,
    Start,
    Back,
    DpadUp,
    DpadDown,
    DpadLeft,
    DpadRight,
    Count
};

// The mouse is pointer id kMousePointer; touch fingers get their own ids.
inline constexpr int kMousePointer = -1;

struct PointerState {
    int id = 0;
    Vec2 position;  // window pixels, origin top-left
    bool down = false;
    bool pressedThisFrame = false;
    bool releasedThisFrame = false;
    bool cancelled = false;  // released because the device or window went away
};

class Input {
public:
    Input();

    // One raw event as a backend queued it (the unit a recording of a round keeps).
    enum class EventKind : uint8_t {
        Key,
        PointerDown,
        PointerUp,
        PointerMove,
        ReleaseAll,
        Pad,
        PadAdded,
        PadRemoved,
        Wheel
    };
    struct Event {
        EventKind kind;
        Key key = Key::Unknown;
        bool down = false;
        int id = 0;
        Vec2 position;
        PadButton pad = PadButton::South;
        Vec2 notches;
    };

    // --- queued by backends ---
    void QueueKey(Key key, bool down);
    void QueuePointer(int id, Vec2 position, bool down);  // down=false with a position: move/up
    void QueuePointerMove(int id, Vec2 position);
    // Releases every held key, pointer and pad button (focus lost, device removed).
    void QueueReleaseAll();
    void QueuePad(int padIndex, PadButton button, bool down);
    void QueuePadAdded(int padIndex);
    void QueuePadRemoved(int padIndex);
    // A mouse-wheel turn with the mouse at `position` (window pixels): notches along x (right
    // positive) and y (away from the user positive).
    void QueueWheel(Vec2 position, Vec2 notches);
    // Text the player typed or pasted (UTF-8), while text input is wanted. Kept apart from the
    // events: a recording of a round has no use for it.
    void QueueText(std::string_view text);
    // Queues an event seen earlier through the tap (a replay feeds a recording back).
    void QueueEvent(const Event& event) { queue_.push_back(event); }

    // Called with every event as BeginFrame applies it, in order; an empty function removes it.
    using EventTap = std::function<void(const Event&)>;
    void SetEventTap(EventTap tap) { tap_ = std::move(tap); }
    // Called whenever a key or controller button goes down or a controller comes or goes: at
    // the end of BeginFrame, or at once when a held state brings such a change (see DeviceWatch).
    // An empty function removes it.
    using DeviceNotice = std::function<void()>;
    void SetDeviceNotice(DeviceNotice notice) { deviceNotice_ = std::move(notice); }
    // Takes the queued events out, unapplied (a replay keeps the live ones for later).
    std::vector<Event> TakeQueued() {
        std::vector<Event> taken(queue_.begin(), queue_.end());
        queue_.clear();  // keeps its storage: queueing a frame's input should not allocate
        return taken;
    }
    // What is held (keys, pointers, pads, capture), without the queue or the tap: a replay
    // starts from the state its recording started in and gives the live one back after.
    Input HeldState() const;
    void SetHeldState(const Input& state);

    // Applies the queued events; called by the frame loop at the start of each frame.
    void BeginFrame();

    // --- read by the game ---
    bool GetKey(Key key) const { return !captured_ && held_[Index(key)]; }
    bool GetKeyDown(Key key) const { return !captured_ && pressed_[Index(key)]; }
    bool GetKeyUp(Key key) const { return !captured_ && released_[Index(key)]; }

    // While captured (a full-screen overlay such as a rewarded video owns the screen), every
    // key and pad query answers false; state is still tracked, so nothing fires on release.
    bool Captured() const { return captured_; }
    void SetCaptured(bool captured) { captured_ = captured; }

    // A text field that has the focus wants typed text; the window backend then turns the
    // system's text input on (on a phone that opens the on-screen keyboard) and off again.
    void SetTextInputWanted(bool wanted) { textWanted_ = wanted; }
    bool TextInputWanted() const { return textWanted_; }
    // Text typed or pasted since the last frame, in order.
    const std::string& TypedText() const { return typed_; }

    // Wheel notches turned since the last frame, and where the mouse was at the last turn.
    Vec2 WheelDelta() const { return wheelDelta_; }
    Vec2 WheelPosition() const { return wheelPosition_; }

    // Pointers known this frame (held ones, and ones released this frame).
    const std::vector<PointerState>& Pointers() const { return pointers_; }
    const PointerState* Pointer(int id) const;

    static constexpr int kMaxPads = 4;
    bool GetPad(int pad, PadButton b) const { return !captured_ && ValidPad(pad) && padHeld_[pad][PadIndex(b)]; }
    bool GetPadDown(int pad, PadButton b) const { return !captured_ && ValidPad(pad) && padPressed_[pad][PadIndex(b)]; }
    bool GetPadUp(int pad, PadButton b) const { return !captured_ && ValidPad(pad) && padReleased_[pad][PadIndex(b)]; }
    // Any key, pointer or controller button went down this frame (a player is there).
    bool AnyPressedThisFrame() const;
    // Any key, or any controller button, went down this frame; false while captured.
    bool AnyKeyDown() const { return !captured_ && anyKeyPressed_; }
    bool AnyPadDown() const { return !captured_ && anyPadPressed_; }
    // A controller holds the slot (from its added event to its removed one).
    bool PadConnected(int pad) const { return ValidPad(pad) && padConnected_[pad]; }

private:
    static size_t Index(Key k) { return static_cast<size_t>(k); }
    static size_t PadIndex(PadButton b) { return static_cast<size_t>(b); }
    static bool ValidPad(int pad) { return pad >= 0 && pad < kMaxPads; }

    void ApplyKey(Key key, bool down);
    void ApplyPad(int pad, PadButton b, bool down);
    PointerState& FindOrAddPointer(int id);

    std::vector<Event> queue_;
    std::vector<Event> applying_;
    bool held_[static_cast<size_t>(Key::Count)] = {};
    bool pressed_[static_cast<size_t>(Key::Count)] = {};
    bool released_[static_cast<size_t>(Key::Count)] = {};
    bool padHeld_[kMaxPads][static_cast<size_t>(PadButton::Count)] = {};
    bool padPressed_[kMaxPads][static_cast<size_t>(PadButton::Count)] = {};
    bool padReleased_[kMaxPads][static_cast<size_t>(PadButton::Count)] = {};
    bool padConnected_[kMaxPads] = {};
    // Whether any of pressed_ or padPressed_ is set, so asking costs no scan.
    bool anyKeyPressed_ = false;
    bool anyPadPressed_ = false;
    std::vector<PointerState> pointers_;
    Vec2 wheelDelta_, wheelPosition_;
    bool captured_ = false;
    bool textWanted_ = false;
    std::string queuedText_, typed_;
    EventTap tap_;
    DeviceNotice deviceNotice_;
};

}  // namespace engine

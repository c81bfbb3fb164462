// Interfaces that components implement (beside Component) to receive pointers routed by the
// EventSystem. Every active and enabled handler on the receiving object gets each event.
#pragma once

#include "engine/core/math.h"

namespace engine {

struct PointerEvent {
    int pointerId = 0;
    Vec2 position;           // output pixels, origin top-left
    Vec2 pressPosition;      // where the pointer went down (output pixels)
    Vec2 delta;              // movement since the last frame (output pixels)
    bool cancelled = false;  // the pointer went away (focus lost) rather than being released
};

class PointerHandler {
public:
    virtual ~PointerHandler() = default;
    virtual void OnPointerDown(const PointerEvent&) {}
    // To the object that received the down, wherever the pointer is now.
    virtual void OnPointerUp(const PointerEvent&) {}
    virtual void OnPointerEnter(const PointerEvent&) {}
    virtual void OnPointerExit(const PointerEvent&) {}
    // After the up, when the pointer was released over the object it pressed.
    virtual void OnPointerClick(const PointerEvent&) {}
};

// Drags go to the nearest drag handler above the pressed graphic (a scroll view). Once a drag
// starts the press is handed over: the pressed object gets its up and no click.
class DragHandler {
public:
    virtual ~DragHandler() = default;
    // At the press, before any drag (stops a scroll view's inertia).
    virtual void OnInitializeDrag(const PointerEvent&) {}
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}
};

// Mouse-wheel turns go to the nearest scroll handler above the graphic under the mouse (so a
// popup above a list takes them, and the list under it does not move).
class ScrollHandler {
public:
    virtual ~ScrollHandler() = default;
    // Notches along x (right positive) and y (away from the user positive).
    virtual void OnScroll(Vec2 notches) = 0;
};

}  // namespace engine

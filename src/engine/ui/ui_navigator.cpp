/*
 * Once per frame Step turns key and pad edges into a focus move, a press or a cancel, and
 * DrawOverlay later draws rings around the bounds Step left in focusBounds_. Step works on a fresh
 * list from Reachable. Every change of focus goes through SetFocus, which ends a held press and
 * sends exit before enter. Handlers run in the middle of these steps and may change the tree, so
 * objects are held by handle between frames and state is updated before events go out.
 */
#include "engine/ui/ui_navigator.h"

#include <cmath>
#include <limits>

#include "engine/input/input.h"
#include "engine/scene/game_object.h"
#include "engine/ui/cancel_handler.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_system.h"
#include "engine/ui/event_system.h"
#include "engine/ui/pointer_handler.h"
#include "engine/ui/ui_selectable.h"

namespace engine {
namespace {

bool Usable(const GameObject* o) { return o && !o->IsDestroyed() && o->ActiveInHierarchy(); }

bool IsFocusable(const GameObject& object) {
    for (const auto& c : object.Components())
        if (auto* s = dynamic_cast<UiSelectable*>(c.get()); s && s->IsActiveAndEnabled() && s->Interactable())
            return true;
    return false;
}

template <class Fn>
void SendPointer(GameObject& object, Fn&& fn) {
    std::vector<PointerHandler*> handlers;  // collected first: a handler may add components
    for (const auto& c : object.Components())
        if (auto* h = dynamic_cast<PointerHandler*>(c.get()); h && c->IsActiveAndEnabled()) handlers.push_back(h);
    for (PointerHandler* h : handlers) {
        // Asked again before each handler, since the one before may have destroyed or deactivated
        // the object; the remaining handlers are then skipped.
        if (!Usable(&object)) return;
        fn(*h);
    }
}

PointerEvent EventAt(Vec2 at) { return {kNavigationPointer, at, at, {}, false}; }

bool AnyPad(const Input& input, PadButton button, bool (Input::*edge)(int, PadButton) const) {
    for (int pad = 0; pad < Input::kMaxPads; ++pad)
        if ((input.*edge)(pad, button)) return true;
    return false;
}

}  // namespace

UiNavigator::UiNavigator(Engine& engine) : engine_(engine) {
    engine_.AddStageHook(FrameStage::PreUpdate, [this] { Step(); });
    // Both live until the engine goes, and it draws nothing then: no removal needed.
    engine_.GetSubsystem<SceneRenderer>().AddOverlay(*this);
}

GameObject* UiNavigator::Focused() const { return visible_ ? engine_.Resolve(focused_) : nullptr; }

// Collects the focusable controls with a visible part, then asks the event routing once for the
// receivers at all their centres. A control is kept only if it is the receiver at its own centre.
// Drawing order is preserved, so front() is the first one drawn.
std::vector<UiNavigator::Focusable> UiNavigator::Reachable() {
    std::vector<Focusable> found;
    for (Canvas* canvas : engine_.GetSubsystem<CanvasSystem>().CanvasesInDrawOrder()) {
        if (!canvas->IsActiveAndEnabled()) continue;
        canvas->ForEachElement([&](GameObject& object, const UiFrame& frame) {
            if (!IsFocusable(object)) return;
            UiBounds bounds = frame.ScreenBounds();
            // The centre is that of the visible part: a button from x 0 to 100 clipped at 60 is
            // tested at 30, not at 50.
            if (frame.clip) bounds = Intersect(bounds, *frame.clip);
            if (!bounds.Empty()) found.push_back({&object, bounds});
        });
    }
    std::vector<Vec2> centres;
    centres.reserve(found.size());
    for (const Focusable& f : found) centres.push_back(f.bounds.Center());
    const std::vector<GameObject*> receivers = engine_.GetSubsystem<EventSystem>().ReceiversAt(centres);
    std::vector<Focusable> reachable;
    for (size_t i = 0; i < found.size(); ++i)
        if (receivers[i] == found[i].object) reachable.push_back(found[i]);
    return reachable;
}

void UiNavigator::SetFocus(ObjectHandle next, Vec2 at) {
    if (next == focused_ && visible_) return;
    // Must come before focused_ changes: the old control gets its release without a click, at the
    // old focusBounds_.
    if (!pressed_.IsNull()) PressUp(false);
    if (GameObject* old = visible_ ? engine_.Resolve(focused_) : nullptr)
        SendPointer(*old, [&](PointerHandler& h) { h.OnPointerExit(EventAt(at)); });
    // Set before the enter handlers run, so that Focused() already names the new object for them.
    // A null handle hides the focus.
    focused_ = next;
    visible_ = !next.IsNull();
    if (GameObject* now = engine_.Resolve(focused_))
        SendPointer(*now, [&](PointerHandler& h) { h.OnPointerEnter(EventAt(at)); });
}

void UiNavigator::Hide() {
    if (!visible_) return;
    SetFocus({}, focusBounds_.Center());
}

void UiNavigator::SetSuspended(bool suspended) {
    if (suspended == suspended_) return;
    suspended_ = suspended;
    // Resuming does not bring the focus back; the next arrow or Enter press shows it again.
    if (suspended) Hide();
}

void UiNavigator::Cancel() {
    CancelHandler* top = nullptr;
    for (Canvas* canvas : engine_.GetSubsystem<CanvasSystem>().CanvasesInDrawOrder()) {
        if (!canvas->IsActiveAndEnabled()) continue;
        canvas->ForEachElement([&](GameObject& object, const UiFrame&) {
            for (const auto& c : object.Components())
                if (auto* h = dynamic_cast<CancelHandler*>(c.get()); h && c->IsActiveAndEnabled()) top = h;
        });
    }
    // Called after the walk, so the handler can open or close screens without changing the tree
    // being walked.
    if (top) top->OnCancel();
}

void UiNavigator::Move(Vec2 d, const std::vector<Focusable>& reachable) {
    const Vec2 from = focusBounds_.Center();
    const Focusable* best = nullptr;
    float bestScore = std::numeric_limits<float>::max();
    for (const Focusable& f : reachable) {
        if (f.object->Handle() == focused_) continue;
        const Vec2 v = f.bounds.Center() - from;
        const float along = v.x * d.x + v.y * d.y;
        // Directions are unit vectors with y down, so along is the distance ahead in pixels.
        // Controls behind, or level to within a pixel, are passed over.
        if (along <= 1) continue;  // not in that direction
        // Straight ahead beats nearer but off to the side.
        const float score = along + 2 * std::fabs(v.x * d.y - v.y * d.x);
        // Moving right, a control at (100, 0) scores 100, while a nearer one at (60, 40) scores 60
        // + 2 × 40 = 140 and loses. On a tie the one drawn first stays.
        if (score < bestScore) {
            bestScore = score;
            best = &f;
        }
    }
    if (best) SetFocus(best->object->Handle(), best->bounds.Center());
}

void UiNavigator::PressDown() {
    GameObject* focused = engine_.Resolve(focused_);
    if (!focused) return;
    // Recorded before the handlers run: if one of them moves or hides the focus, SetFocus finds
    // the press and releases it.
    pressed_ = focused_;
    SendPointer(*focused, [&](PointerHandler& h) { h.OnPointerDown(EventAt(focusBounds_.Center())); });
}

void UiNavigator::PressUp(bool click) {
    GameObject* pressed = engine_.Resolve(pressed_);
    const bool stillFocused = pressed_ == focused_;
    // Cleared before any handler runs, so a handler that moves the focus cannot cause a second
    // release.
    pressed_ = {};
    if (!pressed) return;
    const PointerEvent e = EventAt(focusBounds_.Center());
    SendPointer(*pressed, [&](PointerHandler& h) { h.OnPointerUp(e); });
    // The release handlers may have removed or deactivated the object, which then gets no click.
    if (click && stillFocused && Usable(pressed))
        SendPointer(*pressed, [&](PointerHandler& h) { h.OnPointerClick(e); });
}

void UiNavigator::Step() {
    const Input& input = engine_.input();
    for (const PointerState& p : input.Pointers())
        if (p.pressedThisFrame) Hide();  // the player went back to pointing

    // Most frames no pad pressed anything: the pads are not asked button by button then.
    const bool anyPadDown = input.AnyPadDown();
    auto padDown = [&](PadButton b) { return anyPadDown && AnyPad(input, b, &Input::GetPadDown); };
    // Handled before the suspended check, because going back works while navigation is suspended.
    if (input.GetKeyDown(Key::Escape) || padDown(PadButton::Back)) Cancel();
    if (suspended_) return;

    const bool pressDown = input.GetKeyDown(Key::Enter) || padDown(PadButton::South);
    // Does not use the anyPadDown shortcut: a button can come up in a frame where none goes down.
    const bool pressUp = input.GetKeyUp(Key::Enter) || AnyPad(input, PadButton::South, &Input::GetPadUp);
    // One direction per frame: a later line overrides an earlier one, so Up and Right together
    // move right.
    Vec2 direction{};
    if (input.GetKeyDown(Key::Up) || padDown(PadButton::DpadUp)) direction = {0, -1};
    if (input.GetKeyDown(Key::Down) || padDown(PadButton::DpadDown)) direction = {0, 1};
    if (input.GetKeyDown(Key::Left) || padDown(PadButton::DpadLeft)) direction = {-1, 0};
    if (input.GetKeyDown(Key::Right) || padDown(PadButton::DpadRight)) direction = {1, 0};
    const bool navigating = direction.x != 0 || direction.y != 0 || pressDown;
    if (!visible_ && !navigating && pressed_.IsNull()) return;

    const std::vector<Focusable> reachable = Reachable();
    const Focusable* current = nullptr;
    for (const Focusable& f : reachable)
        if (f.object->Handle() == focused_) current = &f;
    if (visible_ && current) {
        // Taken anew each frame, so the ring and the next move follow a control that is moving or
        // being scaled.
        focusBounds_ = current->bounds;
    } else if (visible_ || navigating) {
        // Out of reach (or shown for the first time): the first control in reach takes it, and
        // this press only shows where the focus is.
        if (reachable.empty()) {
            Hide();
            return;
        }
        SetFocus(reachable.front().object->Handle(), reachable.front().bounds.Center());
        // Set after SetFocus, so that a release sent from there still carries the old control's
        // centre.
        focusBounds_ = reachable.front().bounds;
        return;
    }

    if (direction.x != 0 || direction.y != 0) {
        Move(direction, reachable);
        for (const Focusable& f : reachable)
            if (f.object->Handle() == focused_) focusBounds_ = f.bounds;
    }
    // Comes after the move, so an arrow and Enter in one frame press the newly focused control.
    if (pressDown) PressDown();
    // A press and release within one frame still click. The release of a press that only showed
    // the focus finds pressed_ null and does nothing.
    if (pressUp && !pressed_.IsNull()) PressUp(true);
}

void UiNavigator::DrawOverlay(RenderDevice& device) {
    if (!Focused()) return;
    const float scale = device.OutputSize().y / 720.0f;
    const float gap = 6 * scale;
    // A dark rim around a bright ring reads on light and dark art alike.
    struct Ring {
        float inset, width;
        Color color;
    };
    // The inset is the outer edge's distance from the control, and the width runs inwards from it.
    // On an output 720 pixels high the dark ring covers 13 to 10 pixels outside the control and
    // the bright one 6 to 1; at 1440 these double.
    const Ring rings[] = {{gap + 7 * scale, 3 * scale, Color::FromHex(0x1E1B2EFF)},
                          {gap, 5 * scale, Color::FromHex(0xFFD23CFF)}};
    for (const Ring& r : rings) {
        const Vec2 lo = focusBounds_.min - Vec2{r.inset, r.inset};
        const Vec2 hi = focusBounds_.max + Vec2{r.inset, r.inset};
        const float w = r.width;
        // Top, bottom, left and right strips, each over the full length of its side, so they
        // overlap at the corners and leave no notch.
        const UiBounds sides[] = {
            {lo, {hi.x, lo.y + w}}, {{lo.x, hi.y - w}, hi}, {lo, {lo.x + w, hi.y}}, {{hi.x - w, lo.y}, hi}};
        for (const UiBounds& s : sides) {
            const Vertex v[] = {{s.min, r.color, {}},
                                {{s.max.x, s.min.y}, r.color, {}},
                                {s.max, r.color, {}},
                                {{s.min.x, s.max.y}, r.color, {}}};
            const int indices[] = {0, 1, 2, 0, 2, 3};
            device.DrawTriangles({}, v, 4, indices, 6);
        }
    }
}

}  // namespace engine

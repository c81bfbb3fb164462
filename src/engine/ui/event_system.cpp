#include "engine/ui/event_system.h"

#include <algorithm>

#include "engine/scene/component_cast.h"
#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_system.h"
#include "engine/ui/ui_graphic.h"
#include "engine/ui/ui_rect.h"

namespace engine {
namespace {

template <class Handler>
bool HasActiveHandler(const GameObject& object) {
    for (const auto& c : object.Components())
        if (ComponentAs<Handler>(c.get()) && c->IsActiveAndEnabled()) return true;
    return false;
}

// The nearest object from `from` up to the canvas root carrying an active handler.
template <class Handler>
ObjectHandle NearestWith(GameObject& from) {
    for (Transform* t = &from.transform(); t; t = t->Parent()) {
        if (HasActiveHandler<Handler>(t->gameObject())) return t->gameObject().Handle();
        if (t->gameObject().GetComponent<Canvas>() && !t->Parent()) break;
    }
    return {};
}

bool Usable(const GameObject* o) { return o && !o->IsDestroyed() && o->ActiveInHierarchy(); }

// Every active handler of the object, appended to a kept list: collected first, as a handler
// may add components to its own object.
template <class Handler>
void CollectActive(const GameObject& o, std::vector<Handler*>& handlers) {
    for (const auto& c : o.Components())
        if (auto* h = ComponentAs<Handler>(c.get()); h && c->IsActiveAndEnabled()) handlers.push_back(h);
}

// Calls the handlers appended from `first` on, then cuts the list back, so a send from inside
// a handler keeps the outer send's entries.
template <class Handler, class Fn>
void Deliver(const GameObject& o, std::vector<Handler*>& handlers, size_t first, Fn&& fn) {
    for (size_t i = first; i < handlers.size(); ++i) {
        if (!Usable(&o)) break;  // an earlier handler destroyed or hid the object
        fn(*handlers[i]);
    }
    handlers.resize(first);
}

}  // namespace

EventSystem::EventSystem(Engine& engine) : engine_(engine), canvasSystem_(engine.GetSubsystem<CanvasSystem>()) {
    // Room for every finger of two players, so the first two-finger press of a fight does not
    // grow the lists; more fingers grow them once.
    constexpr size_t kFingersReserved = 8;
    tracks_.reserve(kFingersReserved);
    pointers_.reserve(kFingersReserved);
    engine_.AddStageHook(FrameStage::PreUpdate, [this] { Route(); });
}

template <class Fn>
void EventSystem::Send(ObjectHandle receiver, Fn&& fn) {
    GameObject* o = engine_.Resolve(receiver);
    if (!Usable(o)) return;
    const size_t first = pointerHandlers_.size();
    CollectActive(*o, pointerHandlers_);
    Deliver(*o, pointerHandlers_, first, fn);
}

template <class Fn>
void EventSystem::SendDrag(ObjectHandle receiver, Fn&& fn) {
    GameObject* o = engine_.Resolve(receiver);
    if (!Usable(o)) return;
    const size_t first = dragHandlers_.size();
    CollectActive(*o, dragHandlers_);
    Deliver(*o, dragHandlers_, first, fn);
}

void EventSystem::CurrentTrees() {
    const std::vector<Canvas*>& canvases = canvasSystem_.CanvasesInDrawOrder();
    if (CanvasTreesVersion(canvases) != builtHierarchy_ || canvasSystem_.DrawOrderVersion() != builtDrawOrder_)
        RebuildTargets(canvases);
    builtDrawOrder_ = canvasSystem_.DrawOrderVersion();
}

void EventSystem::CollectTargets() {
    CurrentTrees();
    // In drawing order, so a parent is always laid out before its children.
    for (const int i : laidOut_) {
        const Node& n = nodes_[static_cast<size_t>(i)];
        Layout& layout = layouts_[static_cast<size_t>(i)];
        const Layout* parent = n.parent < 0 ? nullptr : &layouts_[static_cast<size_t>(n.parent)];
        const LayoutSource source = SourceOf(n);
        layout.moved = !layout.current || (parent && parent->moved) || !(source == layout.source);
        if (!layout.moved) continue;
        layout.source = source;
        layout.frame =
            parent ? Canvas::ChildFrame(parent->inner, n.rect, n.object->transform()) : n.canvas->RootFrame();
        layout.inner = Canvas::InnerFrame(layout.frame, n.rect);
        // A pixel of margin: the hit test maps the point back into the rectangle, whose
        // rounding may differ from that of its corners mapped forward.
        const UiBounds bounds = layout.frame.ScreenBounds();
        layout.reach = {bounds.min - Vec2{1, 1}, bounds.max + Vec2{1, 1}};
        layout.current = true;
    }
}

EventSystem::LayoutSource EventSystem::SourceOf(const Node& n) const {
    LayoutSource source;
    if (n.rect) {
        source.rect = n.rect->Values();
        source.clipsChildren = n.rect->ClipsChildren();
    }
    if (n.parent < 0) {
        source.output = canvasSystem_.OutputSize();
        source.canvasScale = n.canvas->Scale();
    } else {
        const Transform& t = n.object->transform();
        source.position = t.LocalPosition();
        source.euler = t.LocalEulerAngles();
        source.scale = t.LocalScale();
    }
    return source;
}

void EventSystem::RebuildTargets(const std::vector<Canvas*>& canvases) {
    nodes_.clear();
    targets_.clear();
    for (Canvas* canvas : canvases)
        if (canvas->IsActiveAndEnabled()) AddNodes(canvas->gameObject(), canvas, -1);
    layouts_.assign(nodes_.size(), Layout{});
    // Marked from each target up to its canvas, then listed in node order.
    for (const Target& t : targets_)
        for (int i = t.node; i >= 0 && !layouts_[static_cast<size_t>(i)].laidOut;
             i = nodes_[static_cast<size_t>(i)].parent)
            layouts_[static_cast<size_t>(i)].laidOut = true;
    laidOut_.clear();
    for (size_t i = 0; i < layouts_.size(); ++i)
        if (layouts_[i].laidOut) laidOut_.push_back(static_cast<int>(i));
    builtHierarchy_ = CanvasTreesVersion(canvases);
}

uint64_t EventSystem::CanvasTreesVersion(const std::vector<Canvas*>& canvases) const {
    uint64_t newest = 0;
    for (const Canvas* canvas : canvases) newest = std::max(newest, engine_.TreeVersion(canvas->gameObject()));
    return newest;
}

uint64_t EventSystem::CanvasTreesVersion() const { return CanvasTreesVersion(canvasSystem_.CanvasesInDrawOrder()); }

void EventSystem::AddNodes(GameObject& object, const Canvas* canvas, int parent) {
    const int index = static_cast<int>(nodes_.size());
    nodes_.push_back({&object, object.GetComponent<UiRect>(), canvas, parent});
    for (const auto& c : object.Components())
        if (auto* g = ComponentAs<UiGraphic>(c.get()); g && g->RaycastTarget() && g->IsActiveAndEnabled())
            targets_.push_back({g, index, {}, {}});
    for (Transform* child : object.transform().Children())
        if (Canvas::Visited(child->gameObject())) AddNodes(child->gameObject(), nullptr, index);
}

EventSystem::Hit EventSystem::HitAt(Vec2 p) {
    for (auto it = targets_.rbegin(); it != targets_.rend(); ++it) {
        const Layout& layout = layouts_[static_cast<size_t>(it->node)];
        if (!layout.reach.Contains(p)) continue;
        GameObject& o = it->graphic->gameObject();
        // Handlers earlier this frame may have destroyed or hidden what was collected.
        if (!Usable(&o) || !it->graphic->IsActiveAndEnabled()) continue;
        if (!it->graphic->HitTest(layout.frame, p)) continue;
        // The receivers found before stand while the hierarchy is unchanged.
        const bool unchanged = CanvasTreesVersion() == builtHierarchy_;
        if (it->receiversKnown && unchanged) return {it->graphic, it->receiver, it->dragger};
        const Hit hit{it->graphic, NearestWith<PointerHandler>(o), NearestWith<DragHandler>(o)};
        it->receiver = hit.receiver;
        it->dragger = hit.dragger;
        it->receiversKnown = unchanged;
        return hit;
    }
    return {};
}

UiGraphic* EventSystem::Raycast(Vec2 outputPixel) {
    CollectTargets();
    return HitAt(outputPixel).graphic;
}

std::optional<UiBounds> EventSystem::ShowingBounds(const GameObject& element) {
    // The trees as they stand; the frame is laid out afresh below, so the kept layouts
    // need no check (the computer player asks this every frame).
    CurrentTrees();
    for (size_t i = 0; i < nodes_.size(); ++i) {
        if (nodes_[i].object != &element) continue;
        if (!nodes_[i].rect) return std::nullopt;
        int root = static_cast<int>(i);
        while (nodes_[static_cast<size_t>(root)].parent >= 0) root = nodes_[static_cast<size_t>(root)].parent;
        // A canvas under another object is laid out from an outer canvas, if any.
        if (nodes_[static_cast<size_t>(root)].object->transform().Parent()) return std::nullopt;
        return FreshFrame(static_cast<int>(i)).ScreenBounds();
    }
    return std::nullopt;
}

UiFrame EventSystem::FreshFrame(int node) const {
    const Node& n = nodes_[static_cast<size_t>(node)];
    if (n.parent < 0) return n.canvas->RootFrame();
    const UiFrame inner = Canvas::InnerFrame(FreshFrame(n.parent), nodes_[static_cast<size_t>(n.parent)].rect);
    return Canvas::ChildFrame(inner, n.rect, n.object->transform());
}

// The result lines up with the input points, with null where a point has no receiver.
std::vector<GameObject*> EventSystem::ReceiversAt(const std::vector<Vec2>& outputPixels) {
    CollectTargets();  // once for all the points
    std::vector<GameObject*> receivers;
    receivers.reserve(outputPixels.size());
    for (Vec2 p : outputPixels) receivers.push_back(engine_.Resolve(HitAt(p).receiver));
    return receivers;
}

EventSystem::Track* EventSystem::Find(int id) {
    for (Track& t : tracks_)
        if (t.id == id) return &t;
    return nullptr;
}

const EventSystem::Track* EventSystem::Find(int id) const {
    for (const Track& t : tracks_)
        if (t.id == id) return &t;
    return nullptr;
}

bool EventSystem::IsPointerOverUi(int pointerId) const {
    const Track* t = Find(pointerId);
    return t && t->overUi;
}

bool EventSystem::IsAnyPointerOverUi() const {
    return std::any_of(tracks_.begin(), tracks_.end(), [](const Track& t) { return t.overUi; });
}

GameObject* EventSystem::HoveredObject(int pointerId) const {
    const Track* t = Find(pointerId);
    return t ? engine_.Resolve(t->hovered) : nullptr;
}

GameObject* EventSystem::PressedObject(int pointerId) const {
    const Track* t = Find(pointerId);
    return t ? engine_.Resolve(t->pressed) : nullptr;
}

PointerEvent EventSystem::EventFor(const Track& t, Vec2 delta, bool cancelled) const {
    return {t.id, t.position, t.pressPosition, delta, cancelled};
}

// Moving between two graphics with the same receiver sends nothing. Otherwise the new receiver is
// stored before any call, so a handler asking for HoveredObject already sees it, and the exit goes
// out before the enter. A null receiver only ends the hover.
void EventSystem::SetHover(Track& track, ObjectHandle receiver, const PointerEvent& e) {
    if (track.hovered == receiver) return;
    const ObjectHandle old = track.hovered;
    track.hovered = receiver;
    if (!old.IsNull()) Send(old, [&](PointerHandler& h) { h.OnPointerExit(e); });
    if (!receiver.IsNull()) Send(receiver, [&](PointerHandler& h) { h.OnPointerEnter(e); });
}

void EventSystem::RouteWheel() {
    const Vec2 notches = engine_.input().WheelDelta();
    if (notches.x == 0 && notches.y == 0) return;
    CollectTargets();
    const Hit hit = HitAt(canvasSystem_.WindowToOutput(engine_.input().WheelPosition()));
    if (!hit.graphic) return;
    GameObject* o = engine_.Resolve(NearestWith<ScrollHandler>(hit.graphic->gameObject()));
    if (!Usable(o)) return;
    for (const auto& c : o->Components())
        if (auto* h = dynamic_cast<ScrollHandler*>(c.get()); h && c->IsActiveAndEnabled()) {
            h->OnScroll(notches);
            return;
        }
}

void EventSystem::Route() {
    RouteWheel();
    if (engine_.input().Pointers().empty() && tracks_.empty()) return;  // nothing to route
    CollectTargets();
    const CanvasSystem& canvases = canvasSystem_;
    for (Track& t : tracks_) t.seen = false;

    // Copied: a handler may queue input, but the list read here must not move under us.
    pointers_ = engine_.input().Pointers();
    for (const PointerState& p : pointers_) {
        Track* found = Find(p.id);
        if (!found) {
            tracks_.push_back(Track{p.id});
            found = &tracks_.back();
            found->position = canvases.WindowToOutput(p.position);
        }
        Track& t = *found;
        t.seen = true;
        const Vec2 position = canvases.WindowToOutput(p.position);
        const Vec2 delta = position - t.position;
        t.position = position;
        const bool touch = p.id != kMousePointer;
        const Hit hit = HitAt(position);
        t.overUi = hit.graphic != nullptr;

        if (p.pressedThisFrame) {
            t.pressPosition = position;
            const PointerEvent e = EventFor(t, delta, false);
            SetHover(t, hit.receiver, e);
            t.down = true;
            t.pressed = hit.receiver;
            t.dragger = hit.dragger;
            t.dragging = false;
            t.clickEligible = true;
            Send(t.pressed, [&](PointerHandler& h) { h.OnPointerDown(e); });
            SendDrag(t.dragger, [&](DragHandler& h) { h.OnInitializeDrag(e); });
        } else if (t.down && p.down) {
            const PointerEvent e = EventFor(t, delta, false);
            SetHover(t, hit.receiver, e);
            if (!t.dragging && !t.dragger.IsNull() && Distance(position, t.pressPosition) > dragThreshold_ &&
                engine_.IsAlive(t.dragger)) {
                // The drag takes the press over: the pressed object is let go without a click.
                t.dragging = true;
                t.clickEligible = false;
                Send(t.pressed, [&](PointerHandler& h) { h.OnPointerUp(e); });
                t.pressed = {};
                SendDrag(t.dragger, [&](DragHandler& h) { h.OnBeginDrag(e); });
            }
            if (t.dragging && (delta.x != 0 || delta.y != 0)) SendDrag(t.dragger, [&](DragHandler& h) { h.OnDrag(e); });
        } else if (!p.down && !p.releasedThisFrame && !touch) {
            SetHover(t, hit.receiver, EventFor(t, delta, false));  // the mouse moving, no button held
        }

        if (p.releasedThisFrame && t.down) {
            const PointerEvent e = EventFor(t, delta, p.cancelled);
            t.down = false;
            const ObjectHandle pressed = t.pressed;
            t.pressed = {};
            Send(pressed, [&](PointerHandler& h) { h.OnPointerUp(e); });
            if (t.clickEligible && !p.cancelled && !pressed.IsNull() && pressed == hit.receiver)
                Send(pressed, [&](PointerHandler& h) { h.OnPointerClick(e); });
            if (t.dragging) {
                if (delta.x != 0 || delta.y != 0) SendDrag(t.dragger, [&](DragHandler& h) { h.OnDrag(e); });
                SendDrag(t.dragger, [&](DragHandler& h) { h.OnEndDrag(e); });
            }
            t.dragging = false;
            t.dragger = {};
            t.clickEligible = false;
            SetHover(t, touch || p.cancelled ? ObjectHandle{} : hit.receiver, e);
        }
    }

    // Pointers not reported this frame: a finger that is gone, or a mouse at rest.
    for (auto it = tracks_.begin(); it != tracks_.end();) {
        Track& t = *it;
        if (t.seen) {
            ++it;
            continue;
        }
        if (t.id == kMousePointer && !t.down) {
            // Still over what is under it now: interface that opens or closes under a resting mouse.
            const Hit hit = HitAt(t.position);
            t.overUi = hit.graphic != nullptr;
            SetHover(t, hit.receiver, EventFor(t, {}, false));
            ++it;
            continue;
        }
        const PointerEvent e = EventFor(t, {}, true);
        if (t.down) Send(t.pressed, [&](PointerHandler& h) { h.OnPointerUp(e); });
        if (t.dragging) SendDrag(t.dragger, [&](DragHandler& h) { h.OnEndDrag(e); });
        SetHover(t, {}, e);
        it = tracks_.erase(it);
    }
}

}  // namespace engine

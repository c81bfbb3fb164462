// Routes every pointer (the mouse and each touch finger) to the interface, once per frame in
// the PreUpdate stage, before any Update runs.
//
// For each pointer the top-most pointer-target graphic under it is found across all showing
// canvases (higher sorting order first, then the last drawn). The receiver is the nearest
// object from that graphic upwards that has an active PointerHandler component; every active
// handler on the receiver gets the event. A target with no handler above it still stops the
// pointer: nothing under it receives anything (a popup's dimming layer swallows touches).
//
//   press    enter (when not already over it), then down on the receiver
//   move     exit / enter as the receiver under the pointer changes; a touch is only over
//            something while it is down
//   release  up on the object that received the down (wherever the pointer is now), then
//            click if the pointer is still over that object and was not cancelled; a touch
//            then exits
//   wheel    the frame's wheel turns go to the nearest ScrollHandler above the top-most
//            target under the mouse (nothing when that target has none above it)
// Objects that are inactive or destroyed get nothing, including a pressed object destroyed
// before the release.
#pragma once

#include <optional>
#include <vector>

#include "engine/core/handle.h"
#include "engine/input/input.h"
#include "engine/scene/engine.h"
#include "engine/ui/pointer_handler.h"
#include "engine/ui/ui_frame.h"

namespace engine {

class Canvas;
class CanvasSystem;
class UiGraphic;
class UiRect;

class EventSystem : public Subsystem {
public:
    explicit EventSystem(Engine& engine);

    // Whether the pointer was over an interface target at this frame's routing (the mouse
    // keeps its last position between moves). False for unknown pointers.
    bool IsPointerOverUi(int pointerId) const;
    bool IsAnyPointerOverUi() const;
    // The object a pointer is over / pressed, or null.
    GameObject* HoveredObject(int pointerId) const;
    GameObject* PressedObject(int pointerId) const;

    // The top-most pointer target at an output pixel right now, or null.
    UiGraphic* Raycast(Vec2 outputPixel);
    // The screen bounds of an element of a showing canvas on a root object, laid out now
    // along the routing's trees: the same as its UiRect's ScreenBounds, without searching every
    // object above it for its canvas and rectangle. Nullopt for anything else (ask the UiRect).
    std::optional<UiBounds> ShowingBounds(const GameObject& element);
    // The object a pointer pressed at each point now would reach (see above), or null.
    std::vector<GameObject*> ReceiversAt(const std::vector<Vec2>& outputPixels);

    // Movement (output pixels) after which a press over a scroll view becomes a drag.
    float DragThreshold() const { return dragThreshold_; }
    void SetDragThreshold(float pixels) { dragThreshold_ = pixels; }

    // The routing step; the engine runs it in FrameStage::PreUpdate.
    void Route();

private:
    // An object of a showing interface tree, in drawing order; `parent` indexes this list
    // (-1 for a canvas root).
    struct Node {
        GameObject* object;
        const UiRect* rect;
        const Canvas* canvas;  // roots only
        int parent;
    };
    // A graphic of a node that takes pointers, with the receivers above it once it was first
    // hit after the list was built (looked up then, so rebuilding stays as cheap as one walk).
    struct Target {
        UiGraphic* graphic;
        int node;
        ObjectHandle receiver;
        ObjectHandle dragger;
        bool receiversKnown = false;
    };
    struct Hit {
        UiGraphic* graphic = nullptr;
        ObjectHandle receiver;
        ObjectHandle dragger;
    };
    struct Track {
        int id = 0;
        Vec2 position;
        Vec2 pressPosition;
        ObjectHandle hovered;
        ObjectHandle pressed;
        ObjectHandle dragger;
        bool down = false;
        bool dragging = false;
        bool clickEligible = false;
        bool overUi = false;
        bool seen = false;
    };

    // What a node's frame is laid out from. Rectangles and transforms are set directly (by
    // tweens and game code) without notice, so these are compared at every routing instead.
    struct LayoutSource {
        // A canvas root's output size and scale.
        Vec2 output;
        float canvasScale = 0;
        // The node's own rectangle.
        UiRectValues rect;
        bool clipsChildren = false;
        // A child's local pose.
        Vec3 position, euler, scale;
        bool operator==(const LayoutSource&) const = default;
    };

    // A node's frame, kept between routings with what it was laid out from.
    struct Layout {
        LayoutSource source;
        UiFrame frame;
        UiFrame inner;  // what the node's children are laid out in
        // The frame's screen bounds with a margin: a point outside cannot hit the node, so a
        // hit test passes over it without touching its graphics.
        UiBounds reach;
        bool laidOut = false;  // listed in laidOut_
        bool current = false;  // laid out from `source` (false: not yet since the rebuild)
        bool moved = false;    // laid out again at this routing
    };

    // The trees are walked again only when the hierarchy or the canvases change; that covers
    // a graphic starting or stopping taking pointers, which notes a change of its tree. Only
    // the frames a hit test can read are kept, those of pointer targets and the nodes above
    // them (`laidOut_`), and one is laid out again only when its parent's frame or its own
    // LayoutSource changed since the last routing: interface moves without changing shape,
    // and most of it stands still.
    void CollectTargets();
    // The nodes and targets of the trees as they stand now, rebuilt if they changed; the
    // kept layouts are left as they are.
    void CurrentTrees();
    LayoutSource SourceOf(const Node& node) const;
    void RouteWheel();
    void RebuildTargets(const std::vector<Canvas*>& canvases);
    // The last change to any tree that holds a canvas: the targets stand until it moves, and
    // objects made and ended elsewhere (a fight's shots and effects) leave them alone.
    uint64_t CanvasTreesVersion(const std::vector<Canvas*>& canvases) const;
    uint64_t CanvasTreesVersion() const;
    void AddNodes(GameObject& object, const Canvas* canvas, int parent);
    // A node's frame laid out now from its canvas down, as UiRect::Frame does.
    UiFrame FreshFrame(int node) const;
    Hit HitAt(Vec2 outputPixel);
    void SetHover(Track& track, ObjectHandle receiver, const PointerEvent& e);
    PointerEvent EventFor(const Track& track, Vec2 delta, bool cancelled) const;
    Track* Find(int id);
    const Track* Find(int id) const;

    template <class Fn>
    void Send(ObjectHandle receiver, Fn&& fn);
    template <class Fn>
    void SendDrag(ObjectHandle receiver, Fn&& fn);

    Engine& engine_;
    // Kept: routing asks for it several times a frame, and subsystems live as long as the engine.
    CanvasSystem& canvasSystem_;
    std::vector<Node> nodes_;
    std::vector<Layout> layouts_;  // of each node
    std::vector<int> laidOut_;     // the nodes of pointer targets and those above, in drawing order
    std::vector<Target> targets_;
    uint64_t builtHierarchy_ = ~uint64_t{0};
    uint64_t builtDrawOrder_ = ~uint64_t{0};
    std::vector<Track> tracks_;
    std::vector<PointerState> pointers_;  // this routing's, copied: a handler may queue input
    // Reused by Send and SendDrag, so an event allocates nothing.
    std::vector<PointerHandler*> pointerHandlers_;
    std::vector<DragHandler*> dragHandlers_;
    float dragThreshold_ = 12;
};

}  // namespace engine

// Per-engine bookkeeping of the interface: the canvases that are showing, the output size
// they lay out against and how window pointer coordinates map to output pixels.
#pragma once

#include <optional>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/engine.h"

namespace engine {

class Canvas;

// Insets of the output that notches and rounded corners cover, in output pixels.
struct SafeAreaInsets {
    float left = 0, top = 0, right = 0, bottom = 0;
};

class CanvasSystem : public Subsystem {
public:
    explicit CanvasSystem(Engine& engine);

    // The size canvases lay out against: the device's at the last draw, else the scene
    // renderer's (known once a device is attached), else 1920 × 1080. Set it directly for
    // layout and routing without a device (tests).
    Vec2 OutputSize() const;
    void SetOutputSize(Vec2 size);

    // Output pixels per window pixel (above 1 on high-DPI screens). Pointers arrive in window
    // pixels; the interface works in output pixels.
    Vec2 PointerScale() const { return pointerScale_; }
    void SetPointerScale(Vec2 scale) { pointerScale_ = scale; }
    Vec2 WindowToOutput(Vec2 window) const { return {window.x * pointerScale_.x, window.y * pointerScale_.y}; }

    const SafeAreaInsets& SafeArea() const { return safeArea_; }
    void SetSafeArea(const SafeAreaInsets& insets) { safeArea_ = insets; }

    // What routing a pointer depends on besides the canvases themselves: a replay routes
    // recorded pointers in the view they were made in, then puts the present one back.
    struct View {
        std::optional<Vec2> outputSize;  // none: the scene renderer's
        Vec2 pointerScale{1, 1};
        SafeAreaInsets safeArea;
    };
    View CurrentView() const { return {outputSize_, pointerScale_, safeArea_}; }
    void SetView(const View& view) {
        outputSize_ = view.outputSize;
        pointerScale_ = view.pointerScale;
        safeArea_ = view.safeArea;
    }

    // Root canvases that are active, in drawing order (sorting order, then registration).
    // Kept, and sorted again only when a canvas comes, goes or changes its sorting order.
    const std::vector<Canvas*>& CanvasesInDrawOrder() const;
    // Changes whenever the list above changes (read after it).
    uint64_t DrawOrderVersion() const { return orderVersion_; }

    // Called by Canvas when it starts or stops showing.
    void Register(Canvas& canvas);
    void Unregister(Canvas& canvas);

private:
    Engine& engine_;
    std::vector<Canvas*> canvases_;  // in registration order
    mutable std::vector<Canvas*> ordered_;
    mutable std::vector<int> orderedBy_;  // the sorting order each had when sorted
    mutable bool orderDirty_ = true;
    mutable uint64_t orderVersion_ = 0;
    std::optional<Vec2> outputSize_;
    Vec2 pointerScale_{1, 1};
    SafeAreaInsets safeArea_;
};

}  // namespace engine

/*
 * Ties a root canvas to the engine while it is enabled, and draws its tree. Enabling enters it in
 * the canvas system and the scene renderer's overlays; disabling takes it out of both. Scale, size
 * and root frame all derive from the output size the canvas system holds, so DrawOverlay records
 * the device's size before Draw reads them.
 */
#include "engine/ui/canvas.h"

#include <cmath>

#include "engine/scene/engine.h"
#include "engine/ui/canvas_system.h"
#include "engine/ui/event_system.h"
#include "engine/ui/text_renderer.h"
#include "engine/ui/ui_navigator.h"

namespace engine {

// A size of zero or less has no usable logarithm, so the scale falls back to 1. With output 3840 ×
// 1080, reference 1920 × 1080 and match 0.5, the logarithms are 1 and 0, their blend 0.5, and the
// scale about 1.41.
float Canvas::ScaleFor(Vec2 output, Vec2 reference, float match) {
    if (reference.x <= 0 || reference.y <= 0 || output.x <= 0 || output.y <= 0) return 1;
    const float logW = std::log2(output.x / reference.x);
    const float logH = std::log2(output.y / reference.y);
    return std::exp2(Lerp(logW, logH, match));
}

CanvasSystem& Canvas::Canvases() const {
    if (!canvases_) canvases_ = &engine().GetSubsystem<CanvasSystem>();
    return *canvases_;
}

float Canvas::Scale() const {
    const Vec2 output = Canvases().OutputSize();
    const ScaleInputs inputs{output, reference_, match_};
    // The stored match starts at -1, which the clamped setter cannot produce, so the first call
    // computes the scale.
    if (!(inputs == scaleFrom_)) {
        scaleFrom_ = inputs;
        scale_ = ScaleFor(output, reference_, match_);
    }
    return scale_;
}

Vec2 Canvas::Size() const { return Canvases().OutputSize() / Scale(); }

UiFrame Canvas::RootFrame() const { return CanvasRootFrame(Canvases().OutputSize(), Scale()); }

bool Canvas::IsRoot() const {
    for (const Transform* p = transform().Parent(); p; p = p->Parent())
        if (p->gameObject().GetComponent<Canvas>()) return false;
    return true;
}

void Canvas::OnEnable() {
    if (!IsRoot()) return;
    Canvases().Register(*this);
    engine().GetSubsystem<SceneRenderer>().AddOverlay(*this);
    engine().GetSubsystem<EventSystem>();  // pointers reach the interface once one exists
    engine().GetSubsystem<UiNavigator>();  // after the event system: it routes after the pointers
    registered_ = true;
}

void Canvas::OnDisable() {
    // Set only by a root's OnEnable; testing it rather than IsRoot still unregisters a canvas that
    // was reparented while enabled.
    if (!registered_) return;
    registered_ = false;
    // Find, not Get: during engine teardown nothing may be created any more.
    if (auto* canvases = engine().FindSubsystem<CanvasSystem>()) canvases->Unregister(*this);
    if (auto* scene = engine().FindSubsystem<SceneRenderer>()) scene->RemoveOverlay(*this);
}

void Canvas::DrawOverlay(RenderDevice& device) {
    Canvases().SetOutputSize(device.OutputSize());
    Draw(device);
}

void Canvas::Draw(RenderDevice& device) {
    UiDrawContext context(device, Scale(), &engine().GetSubsystem<TextRenderer>());
    ForEachElement([&](GameObject& object, const UiFrame& frame) {
        for (const auto& component : object.Components()) {
            auto* graphic = dynamic_cast<UiGraphic*>(component.get());
            if (!graphic || !graphic->IsActiveAndEnabled()) continue;
            if (!context.UseClip(frame.clip)) continue;
            graphic->Draw(context, frame);
        }
    });
}

}  // namespace engine

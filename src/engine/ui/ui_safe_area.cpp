/*
 * Fits the object's UiRect, added if missing, to the safe area by writing the insets as anchor
 * fractions.
 */
#include "engine/ui/ui_safe_area.h"

#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/ui/canvas_system.h"
#include "engine/ui/ui_rect.h"

namespace engine {

void UiSafeArea::Apply() {
    UiRect* rect = gameObject().GetComponent<UiRect>();
    if (!rect) rect = &gameObject().AddComponent<UiRect>();
    const CanvasSystem& canvases = engine().GetSubsystem<CanvasSystem>();
    const Vec2 out = canvases.OutputSize();
    const SafeAreaInsets& in = canvases.SafeArea();
    // An inset of 50 pixels on an output 1000 wide puts the left anchor at 0.05. Zero offsets then
    // make the rectangle match the anchors exactly.
    rect->SetAnchors({Clamp01(in.left / out.x), Clamp01(in.bottom / out.y)},
                     {Clamp01(1 - in.right / out.x), Clamp01(1 - in.top / out.y)});
    rect->SetOffsetMin({});
    rect->SetOffsetMax({});
}

}  // namespace engine

/*
 * Runs one endless tween between the graphic's current alpha and the configured one, linked to
 * this component's handle; an object without a graphic is left alone.
 */
#include "game/ui/alpha_ui.h"

#include "engine/scene/engine.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui_graphic.h"

namespace game {

void AlphaUI::Start() {
    auto* graphic = gameObject().GetComponent<engine::UiGraphic>();
    if (!graphic) return;
    engine()
        .tweens()
        .To<float>([graphic] { return graphic->Alpha(); }, [graphic](float a) { graphic->SetAlpha(a); }, _alpha,
                   _duration)
        .SetLoops(-1, engine::LoopType::Yoyo)
        .SetLink(Handle());
}

}  // namespace game

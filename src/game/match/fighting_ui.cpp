/*
 * Plays the banner's whole life as one sequence on unscaled time: scale to full size, hold, fade
 * its graphics together, then destroy the object. The sequence is linked to this component's
 * handle.
 */
#include "game/match/fighting_ui.h"

#include <vector>

#include "engine/scene/engine.h"
#include "engine/tween/transform_tweens.h"
#include "engine/ui/ui_graphic.h"

namespace game {

void FightingUI::Start() {
    // The banner's label fades with its image.
    std::vector<engine::Ref<engine::UiGraphic>> graphics;
    for (engine::UiGraphic* g : gameObject().GetComponentsInChildren<engine::UiGraphic>()) graphics.emplace_back(g);
    engine::TweenManager& tweens = engine().tweens();
    tweens.Sequence()
        .SetUnscaled()
        .SetLink(Handle())
        .Append(engine::TweenScale(tweens, transform(), {1, 1, 1}, _duration).SetEase(_ease))
        .AppendInterval(kHoldSeconds)
        .Append(tweens
                    .Float(1, 0, _duration,
                           [graphics](float a) {
                               // Each handle is resolved anew at every step, so a graphic
                               // destroyed during the fade is simply skipped.
                               for (const auto& g : graphics)
                                   if (engine::UiGraphic* graphic = g.Get()) graphic->SetAlpha(a);
                           })
                    .SetEase(engine::Ease::Linear))
        .AppendCallback([this] { engine().Destroy(gameObject()); });
}

}  // namespace game

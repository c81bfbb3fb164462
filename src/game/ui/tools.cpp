/*
 * Fades a world text's alpha with a routine that takes one step per frame. The routine's id is
 * kept in a small component on the text's own object, so a later call finds it there, stops that
 * fade and starts its own from whatever alpha the text has reached.
 */
#include "game/ui/tools.h"

#include <algorithm>
#include <unordered_map>

#include "engine/routine/routine.h"
#include "engine/routine/routine_scheduler.h"
#include "engine/routine/waits.h"
#include "engine/scene/engine.h"
#include "engine/ui/world_text.h"

namespace game {
namespace {

// The fade running on a text, so the next one can stop it.
class AlphaFadeSlot : public engine::Component {
public:
    engine::RoutineId running{};
};

engine::Routine Fade(engine::Engine& engine, engine::WorldText& text, float alpha, float duration) {
    const engine::Color start = text.GetColor();
    const engine::Color end{start.r, start.g, start.b, alpha};
    float elapsed = 0;
    while (elapsed < duration) {
        elapsed += engine.time().DeltaTime();
        // The clamp keeps a long frame from overshooting: with a duration of 0.1 and 0.13 elapsed,
        // the ratio 1.3 becomes 1.
        const float t = duration > 0 ? std::min(1.0f, elapsed / duration) : 1.0f;
        text.SetColor({start.r, start.g, start.b, start.a + (end.a - start.a) * t});
        co_await engine::NextFrame{};
    }
    text.SetColor(end);
}

}  // namespace

void Tools::ChangeColorAlpha(engine::WorldText& text, float alpha, float duration) {
    engine::GameObject& owner = text.gameObject();
    auto* slot = owner.GetComponent<AlphaFadeSlot>();
    if (!slot) slot = &owner.AddComponent<AlphaFadeSlot>();
    engine::RoutineScheduler& routines = text.engine().routines();
    // Stop before starting, or two routines would write the same colour.
    routines.Stop(slot->running);
    slot->running = routines.Start(owner.Handle(), Fade(text.engine(), text, alpha, duration));
}

}  // namespace game

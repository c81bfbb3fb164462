// A short red flash over every sprite of a fighter that was hit; the colours it found come
// back when it ends. Added to a fighter when it spawns, so a hit in the fight allocates nothing.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/component.h"
#include "engine/scene/engine.h"

namespace game {

class HitFlash : public engine::Component {
public:
    static constexpr float kSeconds = 0.14f;
    static constexpr engine::Color kTint{1.0f, 0.42f, 0.42f, 1.0f};

    // The flash of `fighter`, added when it has none yet.
    static HitFlash& Of(engine::GameObject& fighter);

    // Starts a flash, or lengthens the one running (whose colours are kept). Between flashes
    // it rests out of the frame passes, woken by this.
    void Flash();
    bool Flashing() const { return _left > 0; }

protected:
    void Awake() override;
    void Update() override;

private:
    void Restore();

    std::vector<std::pair<engine::Ref<engine::SpriteRenderer>, engine::Color>> _original;
    // The sprites of the fighter's shown tree when it last changed; stale once the tree's
    // version moves.
    std::vector<engine::SpriteRenderer*> _sprites;
    uint64_t _spritesVersion = ~uint64_t{0};
    float _left = 0;
};

}  // namespace game

// A one-state animation of an effect object: over its length the object's scale, alpha and
// spin go from their start to their end values. AutoDestroyAnimation reads its length.
#pragma once

#include <cstdint>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/pooled.h"

namespace engine {
class GameObject;
class SpriteRenderer;
}  // namespace engine

namespace game {

struct EffectAnimationSettings {
    float length = 0.5f;  // seconds
    float startScale = 1, endScale = 1;
    float startAlpha = 1, endAlpha = 1;
    float spinDegreesPerSecond = 0;
    float riseUnitsPerSecond = 0;
    bool loop = false;
    // A gentle sway on top: scale pulse and vertical bob, `frequency` times a second.
    float pulseAmount = 0, bobAmount = 0, frequency = 0;
};

class EffectAnimation : public engine::Component {
public:
    EffectAnimation() = default;
    explicit EffectAnimation(EffectAnimationSettings settings) : _settings(settings) {}
    // Length of the current (only) state.
    float CurrentStateLength() const { return _settings.length; }
    float Progress() const;

protected:
    void Awake() override;
    void Update() override;

private:
    void Apply();
    void SetAlpha(float alpha);
    static void CollectSprites(engine::GameObject& object, engine::PooledVector<engine::SpriteRenderer*>& sprites);

    EffectAnimationSettings _settings;
    engine::Vec3 _baseScale{1, 1, 1};
    engine::Vec3 _basePosition;
    float _clock = 0;  // never wrapped, for the sway
    float _time = 0;
    // The sprites of the active subtree, faded every frame. Found again whenever the tree's
    // version moves (an object made, destroyed, activated or moved, a component added), so a
    // sprite shown or added later fades too and a destroyed one is never touched.
    engine::PooledVector<engine::SpriteRenderer*> _sprites;
    uint64_t _spritesVersion = ~uint64_t{0};
};

}  // namespace game

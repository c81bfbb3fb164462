/*
 * Plays a scale, alpha, spin and sway animation on an object, relative to the local scale and
 * position it had in Awake. Update advances two clocks: _time, which may wrap, drives the
 * start-to-end blend through Progress, and _clock drives the sway. Apply then writes the scale and
 * passes the alpha to the sprites below the object.
 */
#include "game/projectiles/effect_animation.h"

#include <cmath>

#include "engine/render/sprite_renderer.h"
#include "engine/scene/component_cast.h"
#include "engine/scene/engine.h"

namespace game {

void EffectAnimation::Awake() {
    engine::UsePool(_sprites, engine().Memory());
    _baseScale = transform().LocalScale();
    _basePosition = transform().LocalPosition();
    // Shows the start values at once, rather than the authored pose until the first Update.
    Apply();
}

float EffectAnimation::Progress() const {
    // A length of zero or less counts as finished, which shows the end values and avoids dividing
    // by zero.
    if (_settings.length <= 0) return 1;
    return engine::Clamp01(_time / _settings.length);
}

void EffectAnimation::Update() {
    const float dt = engine().time().DeltaTime();
    _time += dt;
    _clock += dt;
    if (_settings.loop && _settings.length > 0) _time = std::fmod(_time, _settings.length);
    if (_settings.spinDegreesPerSecond != 0)
        transform().SetLocalEulerAngles(transform().LocalEulerAngles() +
                                        engine::Vec3(0, 0, _settings.spinDegreesPerSecond * dt));
    // The rise builds up in the base position, while the bob is added afresh each frame and so
    // never accumulates.
    if (_settings.riseUnitsPerSecond != 0) _basePosition.y += _settings.riseUnitsPerSecond * dt;
    if (_settings.riseUnitsPerSecond != 0 || _settings.bobAmount != 0) {
        const float bob = _settings.bobAmount * std::sin(2 * engine::kPi * _settings.frequency * _clock);
        transform().SetLocalPosition(_basePosition + engine::Vec3(0, bob, 0));
    }
    Apply();
}

void EffectAnimation::Apply() {
    const float t = Progress();
    // Ease out: fast at first, settling at the end, as a pop reads best.
    const float e = 1 - (1 - t) * (1 - t);
    const float pulse = _settings.pulseAmount != 0
                            ? 1 + _settings.pulseAmount * std::sin(2 * engine::kPi * _settings.frequency * _clock)
                            : 1.0f;
    // Scale follows the eased e, alpha the plain t: halfway, e is 0.75, so a scale from 0.5 to 1.2
    // is already at 1.025 while an alpha from 1 to 0 is at 0.5.
    const float s = engine::Lerp(_settings.startScale, _settings.endScale, e) * pulse;
    transform().SetLocalScale({_baseScale.x * s, _baseScale.y * s, _baseScale.z});
    const float alpha = engine::Lerp(_settings.startAlpha, _settings.endAlpha, t);
    SetAlpha(alpha);
}

void EffectAnimation::SetAlpha(float alpha) {
    if (const uint64_t version = engine().TreeVersion(gameObject()); version != _spritesVersion) {
        _spritesVersion = version;
        _sprites.clear();
        CollectSprites(gameObject(), _sprites);
    }
    for (engine::SpriteRenderer* sprite : _sprites) sprite->SetAlpha(alpha);
}

void EffectAnimation::CollectSprites(engine::GameObject& object,
                                     engine::PooledVector<engine::SpriteRenderer*>& sprites) {
    // An inactive object ends the descent, so its children are left out too.
    if (!object.ActiveInHierarchy()) return;
    for (const auto& c : object.Components())
        if (auto* sprite = engine::ComponentAs<engine::SpriteRenderer>(c.get())) sprites.push_back(sprite);
    for (engine::Transform* child : object.transform().Children()) CollectSprites(child->gameObject(), sprites);
}

}  // namespace game

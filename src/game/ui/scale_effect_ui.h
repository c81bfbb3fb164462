// Pop-in growth of an interface element. The element is hidden (scale 0) from its creation
// until a popup plays its growth, usually appended to the popup's own sequence. Components
// that remember the element's resting scale (ButtonZoom) must be added before this one.
#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace game {

class ScaleEffectUI : public engine::Component {
public:
    static constexpr float LoopGrowth = 1.2f;

    // Designer data.
    struct Settings {
        engine::Transform* tranform = nullptr;  // null: the own element
        engine::Vec3 scale{1, 1, 1};
        float duration = 0.25f;
        engine::Ease ease = engine::Ease::OutBack;
        bool isPlayOnAwake = false;
    };
    ScaleEffectUI() = default;
    explicit ScaleEffectUI(const Settings& s)
        : _tranform(s.tranform),
          _scale(s.scale),
          _duration(s.duration),
          _ease(s.ease),
          _isPlayOnAwake(s.isPlayOnAwake) {}

    // The growth tween; callers append it to their own sequence (which picks the time base).
    engine::TweenRef OnPlay();
    // The growth after `delayTime` seconds of scaled time (at once when not above 0); the wait
    // belongs to the element.
    void OnPlay(float delayTime);
    // Endless ping-pong between scale 1 and the target, on scaled time.
    void PlayLoop();
    // The same pulse towards the target × 1.2; returned to the caller.
    engine::TweenRef OnPlayLoop();
    // Authoring: take the element's current scale as the target.
    void GetDataDefault();

    engine::Vec3 Scale() const { return _scale; }

protected:
    void Awake() override;
    void Start() override;

private:
    engine::Transform& Target() const;

    engine::Transform* _tranform = nullptr;
    engine::Vec3 _scale{1, 1, 1};
    float _duration = 0.25f;
    engine::Ease _ease = engine::Ease::OutBack;
    bool _isPlayOnAwake = false;
};

}  // namespace game

// An attention shake for a button: three quick swings between -15 and +15 degrees with a
// slight swell, every 4 seconds while playing. Scaled time.
#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace engine {
class UiButton;
}

namespace game {

class ShakeButtonAnimation : public engine::Component {
public:
    static constexpr float duration = 0.1f;
    static constexpr float angle = 15.0f;
    static constexpr float scaleFactor = 1.1f;
    // The repetition: first shake after 1 s, then a cycle of three shakes every 4 s.
    static constexpr float kFirstShake = 1.0f;
    static constexpr float kCycle = 4.0f;

    explicit ShakeButtonAnimation(engine::Transform* target = nullptr) : targetTransform(target) {}

    void OnPlay();
    void OnStop();
    bool IsPlaying() const { return _repeating; }

    engine::Transform* targetTransform = nullptr;

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Shake();
    void RestartShake();
    void SetOwnAlpha(float alpha);

    engine::UiButton* _button = nullptr;
    engine::SequenceRef _shakeSequence;
    float _shakeProgress = 0;
    engine::Vec3 _minRotate;
    engine::Vec3 _maxRotate;
    engine::Vec3 _originalScale{1, 1, 1};
    bool _repeating = false;
    float _untilShake = 0;
};

}  // namespace game

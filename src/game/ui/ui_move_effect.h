// A sliding panel: its anchored position moves to a target and back, on real time.
#pragma once

#include <functional>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace game {

class UIMoveEffect : public engine::Component {
public:
    struct Settings {
        engine::Vec2 target{};
        float duration = 0.3f;
        bool isPlayOnAwake = false;
        engine::Ease ease = engine::Ease::OutBack;
    };
    UIMoveEffect() = default;
    explicit UIMoveEffect(const Settings& s)
        : _target(s.target), _duration(s.duration), _isPlayOnAwake(s.isPlayOnAwake), _ease(s.ease) {}

    // Forwards to the target.
    void OnPlay();
    // Backwards to where the element started.
    void OnHide();
    // Authoring: take the element's current anchored position as the target.
    void GetTarget();

    engine::Vec2 Target() const { return _target; }

    std::function<void()> OnCompleteMove;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Vec2 _target{};
    float _duration = 0.3f;
    bool _isPlayOnAwake = false;
    engine::Ease _ease = engine::Ease::OutBack;
    engine::SequenceRef _transitionSequence;
};

}  // namespace game

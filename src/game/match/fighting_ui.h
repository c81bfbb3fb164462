// The start banner: grows in, holds half a second, fades out and removes itself, all on
// real time.
#pragma once

#include "engine/scene/component.h"
#include "engine/tween/ease.h"

namespace game {

class FightingUI : public engine::Component {
public:
    static constexpr float kHoldSeconds = 0.5f;

    explicit FightingUI(float duration = 0.35f, engine::Ease ease = engine::Ease::OutBack)
        : _duration(duration), _ease(ease) {}

    float Duration() const { return _duration; }

protected:
    void Start() override;

private:
    float _duration;
    engine::Ease _ease;
};

}  // namespace game

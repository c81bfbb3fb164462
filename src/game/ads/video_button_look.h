// Greys out a rewarded-video control while no video is ready (loading, no fill, offline). The
// control stays pressable: a tap then explains why nothing plays (see ShowRewardedVideo).
#pragma once

#include "engine/scene/component.h"

namespace engine {
class UiButton;
}

namespace game {

class VideoButtonLook : public engine::Component {
public:
    static constexpr float kDisabledAlpha = 0.55f;

    explicit VideoButtonLook(engine::UiButton* button) : _button(button) {}
    bool LooksEnabled() const { return _enabled; }

protected:
    void Start() override;
    void Update() override;

private:
    void Apply(bool enabled);

    engine::UiButton* _button;  // on the same object
    bool _enabled = true;
    bool _applied = false;
};

}  // namespace game

// Press feedback of a plain image (see PressZoom): no button to consult, always grows by
// MaxSizeRatio.
#pragma once

#include "game/ui/press_zoom.h"

namespace game {

class ImageZoom : public PressZoom {
public:
    static constexpr float Duration = 0.1f;
    static constexpr float MaxSizeRatio = 1.1f;

    explicit ImageZoom(engine::Transform* targetTransform = nullptr)
        : PressZoom(targetTransform, MaxSizeRatio, Duration) {}
};

}  // namespace game

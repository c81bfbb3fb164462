// A pulsing transparency: the own graphic's alpha swings to a value and back, endlessly, on
// scaled time.
#pragma once

#include "engine/scene/component.h"

namespace game {

class AlphaUI : public engine::Component {
public:
    AlphaUI(float duration, float alpha) : _duration(duration), _alpha(alpha) {}

protected:
    void Start() override;

private:
    float _duration;
    float _alpha;
};

}  // namespace game

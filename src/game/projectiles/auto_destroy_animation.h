// Removes its object when its effect animation has played once (at once when there is none).
#pragma once

#include "game/projectiles/auto_destroy_behaviour.h"

namespace game {

class AutoDestroyAnimation : public AutoDestroyBehaviour {
public:
    AutoDestroyAnimation() = default;
    explicit AutoDestroyAnimation(float delay) : _delay(delay) {}
    float Delay() const { return _delay; }

protected:
    void Start() override;
    void Update() override;

private:
    float _delay = -1;
};

}  // namespace game

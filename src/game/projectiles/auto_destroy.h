// Removes its object `_delay` seconds of scaled time after it first runs.
#pragma once

#include "game/projectiles/auto_destroy_behaviour.h"

namespace game {

class AutoDestroy : public AutoDestroyBehaviour {
public:
    AutoDestroy() = default;
    explicit AutoDestroy(float delay) : _delay(delay) {}
    float Delay() const { return _delay; }

protected:
    void Start() override;

private:
    float _delay = 1;
};

}  // namespace game

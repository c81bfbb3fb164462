// A decorative cloud drifting right on scaled time (slower in slow motion, still while
// paused); past its exit line it jumps back to its entry point in the same frame.
#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace game {

class CloudDeco : public engine::Component {
public:
    // Designer data: the entry point, the exit point (only its x is used) and the speed.
    void Configure(engine::Vec3 left, engine::Vec3 right, float speed) {
        _left = left;
        _right = right;
        _speed = speed;
    }

    // Authoring: take the current world position as the entry / exit point.
    void OnConfigLeft();
    void OnConfigRight();

    engine::Vec3 Left() const { return _left; }
    engine::Vec3 Right() const { return _right; }
    float Speed() const { return _speed; }

protected:
    void Update() override;

private:
    engine::Vec3 _left;
    engine::Vec3 _right;
    float _speed = 0.3f;
};

}  // namespace game

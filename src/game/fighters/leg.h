// The leg of a fighter: senses the floor and so decides whether the fighter may jump.
#pragma once

#include "engine/scene/component.h"

namespace game {

class Leg : public engine::Component {
public:
    bool CanJump() const { return _isCollisionGround; }

protected:
    // The flag follows the latest begin or end with a "Ground" object: leaving one floor
    // collider clears it even while another still touches.
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
    void OnCollisionExit2D(const engine::Collision2D& collision) override;

private:
    bool _isCollisionGround = false;
};

}  // namespace game

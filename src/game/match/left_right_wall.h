// A side wall of the arena: whatever strikes it raises a puff of dust where it hit.
#pragma once

#include "engine/scene/component.h"

namespace game {

class LeftRightWall : public engine::Component {
protected:
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
};

}  // namespace game

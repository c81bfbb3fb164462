// The sliding obstacle: a door (a platform with a kinematic body) that rises out of the roof
// and sinks back into it, forever. It ignores the roof's collider so it can pass through it,
// and carries whoever stands on it.
#pragma once

#include "engine/physics/box_collider_2d.h"
#include "engine/scene/component.h"
#include "engine/scene/engine.h"

namespace game {

class Elevator : public engine::Component {
public:
    static constexpr float kTravelSeconds = 2.0f;

    // Designer wiring: the moving child and its collider.
    void Wire(engine::BoxCollider2D* doorCollider) { _door = doorCollider; }

    // Height of the door's collider in the door's local units.
    float Distance() const;
    engine::Transform* Door() const;

protected:
    void Start() override;

private:
    // Puts the door at a local height; through its body when it has one, so it pushes.
    void MoveDoor(float localY);

    engine::Ref<engine::BoxCollider2D> _door;
};

}  // namespace game

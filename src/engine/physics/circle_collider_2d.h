// A circle collider. Under a non-uniform scale the radius follows the larger axis.
#pragma once

#include "engine/physics/collider_2d.h"

namespace engine {

class CircleCollider2D : public Collider2D {
public:
    CircleCollider2D() = default;
    explicit CircleCollider2D(float radius) : radius_(radius) {}

    float Radius() const { return radius_; }
    void SetRadius(float radius);

protected:
    const b2Shape& BuildShape(const Placement& placement, ShapeStorage& storage) const override;

private:
    float radius_ = 0.5f;
};

}  // namespace engine

/*
 * Turns a radius and a placement into a Box2D circle, and rebuilds the collider when the radius
 * changes.
 */
#include "engine/physics/circle_collider_2d.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/shape_storage.h"

namespace engine {

void CircleCollider2D::SetRadius(float radius) {
    if (radius_ == radius) return;
    radius_ = radius;
    Rebuild();
}

const b2Shape& CircleCollider2D::BuildShape(const Placement& placement, ShapeStorage& storage) const {
    storage.circle.m_p = {placement.center.x, placement.center.y};
    // Radius -0.5 under scale (2, 3) gives 1.5; radius 0 still gives 0.001.
    storage.circle.m_radius = std::max(std::fabs(radius_) * std::max(placement.scale.x, placement.scale.y), 1e-3f);
    return storage.circle;
}

}  // namespace engine

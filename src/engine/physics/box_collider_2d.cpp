#include "engine/physics/box_collider_2d.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/shape_storage.h"

namespace engine {

namespace {
// Box2D cannot collide a box with no area; anything thinner is this thin.
constexpr float kMinHalfExtent = 1e-3f;
}  // namespace

void BoxCollider2D::SetSize(Vec2 size) {
    if (size_ == size) return;
    size_ = size;
    Rebuild();
}

const b2Shape& BoxCollider2D::BuildShape(const Placement& placement, ShapeStorage& storage) const {
    const float hx = std::max(std::fabs(size_.x) * placement.scale.x * 0.5f, kMinHalfExtent);
    const float hy = std::max(std::fabs(size_.y) * placement.scale.y * 0.5f, kMinHalfExtent);
    storage.polygon.SetAsBox(hx, hy, {placement.center.x, placement.center.y}, placement.angle);
    return storage.polygon;
}

}  // namespace engine

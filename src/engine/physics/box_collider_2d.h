// A rectangle collider, centred on the offset and turned with its object.
#pragma once

#include "engine/physics/collider_2d.h"

namespace engine {

class BoxCollider2D : public Collider2D {
public:
    BoxCollider2D() = default;
    explicit BoxCollider2D(Vec2 size) : size_(size) {}

    // Full width and height in the object's local space (before scaling).
    Vec2 Size() const { return size_; }
    void SetSize(Vec2 size);

protected:
    const b2Shape& BuildShape(const Placement& placement, ShapeStorage& storage) const override;

private:
    Vec2 size_{1, 1};
};

}  // namespace engine

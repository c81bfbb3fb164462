// Room for any collider shape, so shapes can be built on the stack without allocating.
// Private to the physics module (it exposes Box2D types).
#pragma once

#include <box2d/b2_circle_shape.h>
#include <box2d/b2_polygon_shape.h>

namespace engine {

struct ShapeStorage {
    b2PolygonShape polygon;
    b2CircleShape circle;
};

}  // namespace engine

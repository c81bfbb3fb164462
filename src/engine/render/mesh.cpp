/*
 * Builds a rectangle from two triangles.
 */
#include "engine/render/mesh.h"

namespace engine {

Mesh Mesh::Quad(float width, float height) {
    const float w = width * 0.5f, h = height * 0.5f;
    Mesh m;
    m.vertices = {{-w, -h, 0}, {-w, h, 0}, {w, -h, 0}, {w, h, 0}};
    m.uv = {{0, 0}, {0, 1}, {1, 0}, {1, 1}};
    // Both triangles share the diagonal 1-2 and wind the same way.
    m.triangles = {0, 1, 2, 3, 2, 1};
    return m;
}

}  // namespace engine

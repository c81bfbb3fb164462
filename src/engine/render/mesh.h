// Triangles in an object's own space, for MeshRenderer.
#pragma once

#include <vector>

#include "engine/core/math.h"

namespace engine {

struct Mesh {
    std::vector<Vec3> vertices;  // object space, world units; z is ignored
    std::vector<Vec2> uv;        // one per vertex (missing ones are 0, 0); v = 0 is the bottom
    std::vector<Color> colors;   // optional, one per vertex; multiply the material colour
    std::vector<int> triangles;  // three vertex indices per triangle

    void Clear() {
        vertices.clear();
        uv.clear();
        colors.clear();
        triangles.clear();
    }
    bool Empty() const { return vertices.empty() || triangles.size() < 3; }
    // A w × h rectangle centred on the origin with uvs over the whole texture.
    static Mesh Quad(float width, float height);
};

}  // namespace engine

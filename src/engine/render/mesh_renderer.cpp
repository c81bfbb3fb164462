/*
 * Computes a mesh's world box and draws it through the material's shader, or the default drawing
 * without one.
 */
#include "engine/render/mesh_renderer.h"

#include <algorithm>

namespace engine {

Bounds2 MeshRenderer::Bounds() const {
    if (mesh_.vertices.empty()) {
        const Vec2 p = transform().Position().xy();
        return {p, p};
    }
    const Affine2 m = transform().LocalToWorld();
    // Starting from a real vertex keeps the world origin out of the box unless the mesh reaches
    // it.
    Bounds2 b{m.Apply(mesh_.vertices[0].xy()), m.Apply(mesh_.vertices[0].xy())};
    for (const Vec3& v : mesh_.vertices) {
        const Vec2 p = m.Apply(v.xy());
        b.min = {std::min(b.min.x, p.x), std::min(b.min.y, p.y)};
        b.max = {std::max(b.max.x, p.x), std::max(b.max.y, p.y)};
    }
    return b;
}

void MeshRenderer::Draw(DrawContext& context) {
    // A shader is therefore not called for an empty mesh.
    if (mesh_.Empty()) return;
    if (const Shader& shader = material_.GetShader()) shader(context, mesh_, material_);
    else Material::DrawDefault(context, mesh_, material_);
}

}  // namespace engine

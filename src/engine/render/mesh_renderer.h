// Draws a mesh in its object's space with a material of its own.
#pragma once

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"

namespace engine {

class MeshRenderer : public Renderer {
public:
    Mesh& GetMesh() { return mesh_; }
    const Mesh& GetMesh() const { return mesh_; }
    void SetMesh(Mesh mesh) { mesh_ = std::move(mesh); }
    // This renderer's own material instance: changing it changes nothing else.
    Material& GetMaterial() { return material_; }
    const Material& GetMaterial() const { return material_; }

    Bounds2 Bounds() const;
    void Draw(DrawContext& context) override;

private:
    Mesh mesh_;
    Material material_;
};

}  // namespace engine

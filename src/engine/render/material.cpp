/*
 * Stores named floats in a list searched from the front, and supplies the drawing used without a
 * shader.
 */
#include "engine/render/material.h"

#include "engine/render/mesh.h"
#include "engine/render/renderer.h"

namespace engine {

// Overwriting a match in place keeps one entry per name, so GetFloat can stop at the first it
// finds.
void Material::SetFloat(std::string_view name, float value) {
    for (auto& [key, v] : floats_)
        if (key == name) {
            v = value;
            return;
        }
    floats_.emplace_back(std::string(name), value);
}

float Material::GetFloat(std::string_view name, float fallback) const {
    for (const auto& [key, v] : floats_)
        if (key == name) return v;
    return fallback;
}

bool Material::HasFloat(std::string_view name) const {
    for (const auto& entry : floats_)
        if (entry.first == name) return true;
    return false;
}

void Material::DrawDefault(DrawContext& context, const Mesh& mesh, const Material& material) {
    context.DrawMesh(mesh, material.MainTexture(), material.GetColor());
}

}  // namespace engine

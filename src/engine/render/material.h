// What a MeshRenderer draws with: a colour, a main texture, named float properties and a
// "shader", which here is a C++ function free to turn the mesh and properties into triangles.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/render_device.h"

namespace engine {

class DrawContext;
struct Mesh;
class Material;

using Shader = std::function<void(DrawContext&, const Mesh&, const Material&)>;

class Material {
public:
    Color GetColor() const { return color_; }
    void SetColor(Color c) { color_ = c; }
    TextureHandle MainTexture() const { return mainTexture_; }
    void SetMainTexture(TextureHandle t) { mainTexture_ = t; }

    // Named float properties such as "_Progress"; an unknown name reads as `fallback`.
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name, float fallback = 0.0f) const;
    bool HasFloat(std::string_view name) const;

    // No shader: the mesh is drawn with the main texture times the colour (and vertex colours).
    void SetShader(Shader shader) { shader_ = std::move(shader); }
    const Shader& GetShader() const { return shader_; }

    // What an unshaded material draws; shaders may call it for the part they leave unchanged.
    static void DrawDefault(DrawContext& context, const Mesh& mesh, const Material& material);

private:
    Color color_ = Color::White();
    TextureHandle mainTexture_;
    std::vector<std::pair<std::string, float>> floats_;  // a handful at most: a list beats a map
    Shader shader_;
};

}  // namespace engine

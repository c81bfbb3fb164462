/*
 * Turns object-space geometry into triangles in output pixels and keeps renderers listed with the
 * scene renderer while they live. A context is built for one view; SetObject must then run before
 * each object's draws, since both draw methods use the matrix it stores. They write the
 * transformed vertices into one shared buffer, which the next draw overwrites.
 */
#include "engine/render/renderer.h"

#include <cmath>

#include "engine/render/camera.h"
#include "engine/render/mesh.h"
#include "engine/render/scene_renderer.h"
#include "engine/scene/engine.h"

namespace engine {

DrawContext::DrawContext(RenderDevice& device, const Camera& camera, Vec2 outputSize, const Time& time,
                         std::vector<Vertex>& scratch, std::vector<int>& scratchIndices,
                         std::vector<Vertex>& transformed)
    : device_(device),
      camera_(&camera),
      outputSize_(outputSize),
      time_(time),
      pixelsPerUnit_(camera.PixelsPerUnitFor(outputSize)),
      worldToScreen_(camera.WorldToScreenMatrix(outputSize)),
      objectToScreen_(worldToScreen_),
      scratch_(scratch),
      scratchIndices_(scratchIndices),
      transformed_(transformed) {
    const Vec2 center = camera.ViewCentre();
    // Half the output in world units: 1280 pixels at 64 pixels per unit reach 10 units to either
    // side of the centre.
    const Vec2 half{outputSize.x * 0.5f / pixelsPerUnit_, outputSize.y * 0.5f / pixelsPerUnit_};
    viewBounds_ = {center - half, center + half};
}

// Without a camera, the scale comes from the matrix: the determinant is its area factor, so a
// uniform scale of 50 gives 2500 and a root of 50. A flipped y axis makes the determinant
// negative, hence the absolute value.
DrawContext::DrawContext(RenderDevice& device, const Affine2& worldToScreen, const Bounds2& viewBounds, Vec2 outputSize,
                         const Time& time, std::vector<Vertex>& scratch, std::vector<int>& scratchIndices,
                         std::vector<Vertex>& transformed)
    : device_(device),
      camera_(nullptr),
      outputSize_(outputSize),
      time_(time),
      pixelsPerUnit_(std::sqrt(std::abs(worldToScreen.Determinant()))),
      worldToScreen_(worldToScreen),
      objectToScreen_(worldToScreen),
      viewBounds_(viewBounds),
      scratch_(scratch),
      scratchIndices_(scratchIndices),
      transformed_(transformed) {}

void DrawContext::SetObject(const Transform& transform) {
    objectToScreen_ = worldToScreen_ * transform.DrawLocalToWorld();
}

void DrawContext::DrawMesh(const Mesh& mesh, TextureHandle texture, Color tint) {
    if (mesh.Empty()) return;
    const size_t n = mesh.vertices.size();
    transformed_.resize(n);
    for (size_t i = 0; i < n; ++i) {
        Vertex& v = transformed_[i];
        v.position = objectToScreen_.Apply(mesh.vertices[i].xy());
        // Colours and uvs may be shorter than the vertex list: a vertex without a colour takes the
        // plain tint, one without a uv takes (0, 0) before the flip.
        v.color = i < mesh.colors.size() ? tint * mesh.colors[i] : tint;
        // Mesh uvs have v = 0 at the bottom; textures start at their top row.
        const Vec2 uv = i < mesh.uv.size() ? mesh.uv[i] : Vec2{};
        v.uv = {uv.x, 1.0f - uv.y};
    }
    device_.DrawTriangles(texture, transformed_.data(), static_cast<int>(n), mesh.triangles.data(),
                          static_cast<int>(mesh.triangles.size()));
}

// The input may be the context's own scratch vertices, because the result goes to a separate
// buffer.
void DrawContext::DrawObjectTriangles(TextureHandle texture, const Vertex* vertices, int vertexCount,
                                      const int* indices, int indexCount) {
    if (vertexCount <= 0) return;
    transformed_.resize(static_cast<size_t>(vertexCount));
    for (int i = 0; i < vertexCount; ++i) {
        transformed_[i] = vertices[i];
        transformed_[i].position = objectToScreen_.Apply(vertices[i].position);
    }
    device_.DrawTriangles(texture, transformed_.data(), vertexCount, indices, indexCount);
}

// The subclass hook runs last, so Scene() and Serial() are already usable in it.
void Renderer::Awake() {
    scene_ = &engine().GetSubsystem<SceneRenderer>();
    serial_ = scene_->NextSerial();
    scene_->Register(*this);
    OnRendererAwake();
}

void Renderer::OnDestroy() {
    // The hook runs while the renderer is still registered. The scene pointer stays null if Awake
    // never ran, and then there is nothing to leave.
    OnRendererDestroy();
    if (scene_) scene_->Unregister(*this);
}

}  // namespace engine

// Base of everything the scene renderer draws in the world (sprites, meshes, particles), and
// the context it draws with.
//
// Renderers are drawn per camera in (sorting layer, sorting order, creation order) order, all
// ascending: a higher layer or order lands on top.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/time.h"
#include "engine/render/render_device.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "engine/scene/transform.h"

namespace engine {

class Camera;
class SceneRenderer;
struct Mesh;

// Everything a renderer (or a material's shader) needs to turn world geometry into pixels.
class DrawContext {
public:
    DrawContext(RenderDevice& device, const Camera& camera, Vec2 outputSize, const Time& time,
                std::vector<Vertex>& scratch, std::vector<int>& scratchIndices, std::vector<Vertex>& transformed);
    // A view without a camera (world objects shown inside an interface element): world space
    // maps to output pixels through `worldToScreen`, and `viewBounds` is the world it shows.
    DrawContext(RenderDevice& device, const Affine2& worldToScreen, const Bounds2& viewBounds, Vec2 outputSize,
                const Time& time, std::vector<Vertex>& scratch, std::vector<int>& scratchIndices,
                std::vector<Vertex>& transformed);

    RenderDevice& Device() const { return device_; }
    // The camera drawing, or null for a view inside the interface.
    const Camera* ViewCamera() const { return camera_; }
    Vec2 OutputSize() const { return outputSize_; }
    const Time& time() const { return time_; }
    float PixelsPerUnit() const { return pixelsPerUnit_; }
    const Affine2& WorldToScreen() const { return worldToScreen_; }
    // The part of the world this camera sees.
    const Bounds2& ViewBounds() const { return viewBounds_; }

    // The object whose renderer is drawing now; its space is "object space" below. Object
    // space is placed as drawn (Transform::DrawLocalToWorld), between physics steps.
    void SetObject(const Transform& transform);
    const Affine2& ObjectToScreen() const { return objectToScreen_; }

    // Draws a mesh given in object space.
    void DrawMesh(const Mesh& mesh, TextureHandle texture, Color tint);
    // Draws triangles whose positions are in object space (colours and uvs as given).
    void DrawObjectTriangles(TextureHandle texture, const Vertex* vertices, int vertexCount, const int* indices,
                             int indexCount);

    // Buffers reused from draw to draw, so shaders build geometry without allocating.
    std::vector<Vertex>& ScratchVertices() { return scratch_; }
    std::vector<int>& ScratchIndices() { return scratchIndices_; }

private:
    RenderDevice& device_;
    const Camera* camera_;
    Vec2 outputSize_;
    const Time& time_;
    float pixelsPerUnit_;
    Affine2 worldToScreen_;
    Affine2 objectToScreen_;
    Bounds2 viewBounds_;
    std::vector<Vertex>& scratch_;
    std::vector<int>& scratchIndices_;
    std::vector<Vertex>& transformed_;
};

class Renderer : public Component {
public:
    int SortingLayer() const { return sortingLayer_; }
    void SetSortingLayer(int layer) { sortingLayer_ = layer; }
    int SortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }
    // Position in creation order among renderers (the last sorting key).
    uint64_t Serial() const { return serial_; }
    // Drawn by an interface element this frame instead of by the world cameras.
    bool ClaimedForFrame(uint64_t frame) const { return claimedFrame_ == frame; }

    // Draws this renderer through the context (its object is already set).
    virtual void Draw(DrawContext& context) = 0;

protected:
    // Registration with the scene renderer; subclasses extend through the hooks below.
    void Awake() final;
    void OnDestroy() final;
    virtual void OnRendererAwake() {}
    virtual void OnRendererDestroy() {}
    SceneRenderer* Scene() const { return scene_; }

private:
    friend class SceneRenderer;
    SceneRenderer* scene_ = nullptr;
    size_t sceneSlot_ = 0;  // its place in the scene renderer's list, for removal in constant time
    int sortingLayer_ = 0;
    int sortingOrder_ = 0;
    uint64_t serial_ = 0;
    uint64_t claimedFrame_ = 0;
    friend class SceneRenderer;
};

// Something that draws some renderers itself (an interface element showing world objects):
// the world cameras leave out what it claims for the frame.
class RendererOwner {
public:
    virtual ~RendererOwner() = default;
    // Appends the renderers it draws this frame.
    virtual void ClaimRenderers(std::vector<Renderer*>& claimed) = 0;
};

}  // namespace engine

// Draws the world and the interface of one engine into a RenderDevice, once per frame.
//
// Order of one frame (Render):
//   1. cameras that are not overlays, by ascending depth (then creation): the first clears to
//      its background colour, each draws every active renderer not owned by an overlay camera,
//      sorted by (sorting layer, sorting order, creation order)
//      and not claimed for the frame by a RendererOwner (world objects shown in the interface)
//   2. overlay passes by ascending OverlayOrder (the interface canvases)
//   3. overlay cameras by depth, each drawing the renderers on its own object, so a scene
//      transition covers the interface too
// With no world camera at all the frame is cleared to black. Per-frame work reuses its
// buffers: in steady state a frame allocates nothing.
//
// The renderer also steps every particle emitter once per frame (FrameStage::PostUpdate).
#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/render_device.h"
#include "engine/scene/engine.h"

namespace engine {

class Camera;
class Renderer;
class ParticleEmitter;
class RendererOwner;

// Something drawn over the world in output pixels (an interface canvas).
class OverlayPass {
public:
    virtual ~OverlayPass() = default;
    virtual int OverlayOrder() const = 0;
    virtual void DrawOverlay(RenderDevice& device) = 0;
};

class SceneRenderer : public Subsystem {
public:
    explicit SceneRenderer(Engine& engine);
    ~SceneRenderer() override;

    // Draws one frame (without presenting it).
    void Render(RenderDevice& device);

    // A pass must be removed before it is destroyed. Equal orders draw in the order added.
    void AddOverlay(OverlayPass& pass);
    void RemoveOverlay(OverlayPass& pass);

    // The size of the output drawn to: cameras take their aspect from it. Updated by Render
    // and by AttachRenderDevice; 1280 × 720 until either runs.
    Vec2 OutputSize() const { return outputSize_; }
    void SetOutputSize(Vec2 size);

    Camera* MainCamera() const;
    const std::vector<Camera*>& Cameras() const { return cameras_; }

    struct FrameStats {
        int cameras = 0;
        int renderersDrawn = 0;
        int overlays = 0;
    };
    const FrameStats& LastFrame() const { return stats_; }
    // Emitters registered, and those stepped in the last frame (with particles or playing).
    int EmitterCount() const { return static_cast<int>(emitters_.size()); }
    int EmittersStepped() const { return emittersStepped_; }

    // Called by the components themselves.
    uint64_t NextSerial() { return ++serial_; }
    void Register(Renderer& r);
    void Unregister(Renderer& r);
    void Register(Camera& c);
    void Unregister(Camera& c);
    void Register(ParticleEmitter& e);
    void Unregister(ParticleEmitter& e);
    // An owner must be removed before it is destroyed.
    void AddRendererOwner(RendererOwner& owner);
    void RemoveRendererOwner(RendererOwner& owner);

private:
    template <class T, class SlotOf>
    static void AddAtSlot(std::vector<T*>& list, T& item, SlotOf slotOf);
    template <class T, class SlotOf>
    static void RemoveAtSlot(std::vector<T*>& list, T& item, SlotOf slotOf);
    static size_t& RendererSlot(Renderer& r);
    static size_t& EmitterSlot(ParticleEmitter& e);

    void StepParticles();
    bool OwnedByOverlayCamera(const Renderer& r) const;
    void DrawWith(RenderDevice& device, const Camera& camera, const std::vector<Renderer*>& list);

    Engine& engine_;
    Vec2 outputSize_{1280, 720};
    uint64_t serial_ = 0;
    std::vector<Renderer*> renderers_;
    std::vector<Camera*> cameras_;
    std::vector<ParticleEmitter*> emitters_;
    std::vector<OverlayPass*> overlays_;
    std::vector<RendererOwner*> owners_;
    std::vector<Renderer*> claimed_;
    uint64_t frameSerial_ = 0;
    // Per-frame working lists, kept to reuse their memory.
    std::vector<Renderer*> drawList_;
    std::vector<Renderer*> overlayList_;
    std::vector<Camera*> cameraOrder_;
    std::vector<OverlayPass*> overlayOrder_;
    std::vector<Vertex> scratch_;
    std::vector<int> scratchIndices_;
    std::vector<Vertex> transformed_;
    FrameStats stats_;
    int emittersStepped_ = 0;
};

// Connects a device to an engine: the sprite library uploads to it, cameras take their
// aspect from its output and the art is rasterised for its resolution. Call it before the
// first scene is built, and again whenever the output may have changed size (cheap when
// nothing changed).
void AttachRenderDevice(Engine& engine, RenderDevice& device);

}  // namespace engine

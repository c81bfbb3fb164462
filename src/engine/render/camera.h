// An orthographic camera at its object's position (rotation is not used: the view is always
// upright). World y points up, screen y points down.
#pragma once

#include "engine/core/math.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "engine/scene/transform.h"

namespace engine {

class SceneRenderer;

class Camera : public Component {
public:
    // Half the view height in world units.
    float OrthographicSize() const { return orthographicSize_; }
    void SetOrthographicSize(float size) { orthographicSize_ = std::max(size, 1e-4f); }
    // Output width over height (of the last output drawn to, or the one the backend announced).
    float Aspect() const;
    // Half the view width in world units.
    float HalfWidth() const { return orthographicSize_ * Aspect(); }

    Color BackgroundColor() const { return background_; }
    void SetBackgroundColor(Color c) { background_ = c; }
    // Lower depths draw first.
    float Depth() const { return depth_; }
    void SetDepth(float depth) { depth_ = depth; }
    // An overlay camera draws only its own object's renderers, after everything else,
    // the interface included (scene transitions). Those renderers belong to it alone.
    bool Overlay() const { return overlay_; }
    void SetOverlay(bool overlay) { overlay_ = overlay; }

    // The enabled camera on an object tagged "MainCamera", else the first enabled camera that
    // is not an overlay; null when there is none.
    static Camera* Main();  // of Engine::Current()
    static Camera* Main(Engine& engine);
    bool IsMain() const { return Main(engine()) == this; }

    // A shift of the view drawn on top of wherever the camera's object stands (a shake), so
    // whatever moves the camera never sees it.
    Vec2 ViewOffset() const { return viewOffset_; }
    void SetViewOffset(Vec2 offset) { viewOffset_ = offset; }
    // Where the view is centred: the object's position plus the view offset.
    Vec2 ViewCentre() const;

    Vec2 OutputSize() const;
    float PixelsPerUnit() const { return PixelsPerUnitFor(OutputSize()); }
    float PixelsPerUnitFor(Vec2 outputSize) const;
    // World → output pixels (origin top-left) for an output of the given size.
    Affine2 WorldToScreenMatrix(Vec2 outputSize) const;
    Vec2 WorldToScreen(Vec2 world) const;
    Vec2 WorldToScreen(Vec3 world) const { return WorldToScreen(world.xy()); }
    Vec2 ScreenToWorld(Vec2 screen) const;
    Bounds2 ViewBounds() const;

protected:
    // Registration with the scene renderer.
    void Awake() final;
    void OnDestroy() final;

private:
    SceneRenderer* scene_ = nullptr;
    float orthographicSize_ = 5.0f;
    Color background_ = Color::FromHex(0x1E1B2EFF);
    float depth_ = 0;
    bool overlay_ = false;
    Vec2 viewOffset_{};
    uint64_t serial_ = 0;
    friend class SceneRenderer;
};

}  // namespace engine

/*
 * Converts between world units and output pixels for an upright orthographic view, and keeps the
 * camera registered with the scene renderer from Awake to OnDestroy. Both directions are built
 * from the same scale and view centre, so a change to WorldToScreenMatrix needs its inverse made
 * in ScreenToWorld.
 */
#include "engine/render/camera.h"

#include "engine/render/scene_renderer.h"
#include "engine/scene/engine.h"

namespace engine {

void Camera::Awake() {
    scene_ = &engine().GetSubsystem<SceneRenderer>();
    serial_ = scene_->NextSerial();
    scene_->Register(*this);
}

void Camera::OnDestroy() {
    if (scene_) scene_->Unregister(*this);
}

Vec2 Camera::OutputSize() const {
    // Before Awake has set scene_, the renderer is looked up through the engine.
    return scene_ ? scene_->OutputSize() : engine().GetSubsystem<SceneRenderer>().OutputSize();
}

float Camera::Aspect() const {
    const Vec2 size = OutputSize();
    // An output without height gets a square aspect, which avoids dividing by zero.
    return size.y > 0 ? size.x / size.y : 1.0f;
}

Camera* Camera::Main() {
    Engine* e = Engine::Current();
    return e ? Main(*e) : nullptr;
}

Camera* Camera::Main(Engine& engine) {
    const SceneRenderer* scene = engine.FindSubsystem<SceneRenderer>();
    return scene ? scene->MainCamera() : nullptr;
}

// With a size of 5 and an output 720 pixels high: 720 / (2 * 5) = 72.
float Camera::PixelsPerUnitFor(Vec2 outputSize) const { return outputSize.y / (2.0f * orthographicSize_); }

Vec2 Camera::ViewCentre() const { return transform().Position().xy() + viewOffset_; }

Affine2 Camera::WorldToScreenMatrix(Vec2 outputSize) const {
    const float ppu = PixelsPerUnitFor(outputSize);
    const Vec2 c = ViewCentre();
    Affine2 m;
    m.a = ppu;
    m.d = -ppu;  // world y up, screen y down
    // These offsets put the view centre at the middle of the output.
    m.tx = outputSize.x * 0.5f - c.x * ppu;
    m.ty = outputSize.y * 0.5f + c.y * ppu;
    return m;
}

Vec2 Camera::WorldToScreen(Vec2 world) const { return WorldToScreenMatrix(OutputSize()).Apply(world); }

Vec2 Camera::ScreenToWorld(Vec2 screen) const {
    const Vec2 out = OutputSize();
    const float ppu = PixelsPerUnitFor(out);
    const Vec2 c = ViewCentre();
    return {(screen.x - out.x * 0.5f) / ppu + c.x, (out.y * 0.5f - screen.y) / ppu + c.y};
}

Bounds2 Camera::ViewBounds() const {
    const Vec2 c = ViewCentre();
    const Vec2 half{HalfWidth(), orthographicSize_};
    return {c - half, c + half};
}

}  // namespace engine

/*
 * Sets the output size of a benchmark's engine, attaching a software surface first when drawing is
 * wanted.
 */
#include "game_output.h"

#include "engine/render/scene_renderer.h"
#include "engine/ui/canvas_system.h"

namespace bench {

std::unique_ptr<engine::SdlRenderDevice> AttachOutput(engine::Engine& engine, bool draw, engine::Vec2 output) {
    std::unique_ptr<engine::SdlRenderDevice> device;
    if (draw) {
        device = engine::SdlRenderDevice::ForSurface(static_cast<int>(output.x), static_cast<int>(output.y));
        engine::AttachRenderDevice(engine, *device);
    }
    engine.GetSubsystem<engine::CanvasSystem>().SetOutputSize(output);
    engine.GetSubsystem<engine::SceneRenderer>().SetOutputSize(output);
    // Null when draw is false; otherwise the caller owns the device the engine was attached to.
    return device;
}

}  // namespace bench

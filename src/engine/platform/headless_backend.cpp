/*
 * Chooses the render device once, at construction: a software surface if drawing is asked for and
 * can be set up, otherwise a device that draws nothing, so Device() has an object to return either
 * way.
 */
#include "engine/platform/headless_backend.h"

#include "engine/core/log.h"
#include "engine/render/null_render_device.h"
#include "engine/render/sdl_render_device.h"

namespace engine {

HeadlessBackend::HeadlessBackend(const HeadlessOptions& options) {
    // A zero or negative size falls back per axis: 0 by 600 becomes 1280 by 600.
    const int w = options.width > 0 ? options.width : 1280;
    const int h = options.height > 0 ? options.height : 720;
    if (options.draw) {
        std::string error;
        if (auto device = SdlRenderDevice::ForSurface(w, h, &error)) {
            device_ = std::move(device);
            draws_ = true;
        } else {
            log::Error("headless drawing unavailable, drawing nothing: " + error);
        }
    }
    // Nothing drawn is ever seen: no art is rasterised either.
    if (!device_)
        device_ = std::make_unique<NullRenderDevice>(Vec2{static_cast<float>(w), static_cast<float>(h)}, false);
}

HeadlessBackend::~HeadlessBackend() = default;

}  // namespace engine

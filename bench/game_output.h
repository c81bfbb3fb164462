// The output a benchmark game draws into: a software surface of `output` pixels when it draws
// (the device is returned, for the benchmark to render with), none otherwise; the interface and
// the scene lay out against `output` either way, so drawn and undrawn runs route alike.
#pragma once

#include <memory>

#include "engine/core/math.h"
#include "engine/render/sdl_render_device.h"
#include "engine/scene/engine.h"

namespace bench {

std::unique_ptr<engine::SdlRenderDevice> AttachOutput(engine::Engine& engine, bool draw, engine::Vec2 output);

}  // namespace bench

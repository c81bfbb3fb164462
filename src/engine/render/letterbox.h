// A portrait output shows the game as a landscape band across its middle (black above and
// below) instead of squeezing a landscape layout into it: controls stay on the screen.
#pragma once

#include <optional>

#include "engine/core/math.h"
#include "engine/render/render_device.h"

namespace engine {

// The 16:9 band a taller-than-wide output draws into, in output pixels; nullopt when the
// output is at least as wide as it is tall and the whole of it is used.
std::optional<PixelRect> PortraitLetterbox(Vec2 output);

}  // namespace engine

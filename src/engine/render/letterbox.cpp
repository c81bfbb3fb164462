/*
 * Fits a centred 16:9 band into a portrait output.
 */
#include "engine/render/letterbox.h"

#include <cmath>

namespace engine {

std::optional<PixelRect> PortraitLetterbox(Vec2 output) {
    if (output.x <= 0 || output.y <= output.x) return std::nullopt;
    const int w = static_cast<int>(output.x);
    // A 720 x 1280 output gives h = 405 and a top of 437.
    const int h = static_cast<int>(std::lround(output.x * 9.0f / 16.0f));
    return PixelRect{0, (static_cast<int>(output.y) - h) / 2, w, h};
}

}  // namespace engine

/*
 * Looks up one pixel of an in-memory image, giving the clear colour for coordinates outside it.
 */
#include "engine/render/render_device.h"

namespace engine {

Color Image::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return Color::Clear();
    // With a width of 10, pixel (3, 2) starts at byte (2 * 10 + 3) * 4 = 92.
    const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4;
    return Color::FromRgba8(rgba[i], rgba[i + 1], rgba[i + 2], rgba[i + 3]);
}

}  // namespace engine

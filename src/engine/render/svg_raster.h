// Reading SVG art: its size in art pixels and its picture at any resolution.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/math.h"
#include "engine/render/render_device.h"

namespace engine {

// Size of the drawing in art pixels: the viewBox width and height, else the width and height
// attributes of the root element; nullopt when neither is a positive number.
std::optional<Vec2> SvgArtSize(std::string_view svg);

// Rasterises the whole drawing to exactly width × height pixels (straight-alpha RGBA).
// False with a reason in `error` when the text is not a drawing SDL_image can read.
bool RasteriseSvg(std::string_view svg, int width, int height, Image& out, std::string* error);

}  // namespace engine

/*
 * Rasterises a text at the pixel size it will cover on screen, then draws it as a quad centred on
 * the object. Size comes from the line height, the object's scale and the camera's resolution,
 * while opacity is carried by the vertices so that a fade needs no new raster.
 */
#include "engine/ui/world_text.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/engine.h"
#include "engine/ui/text_renderer.h"

namespace engine {

void WorldText::Draw(DrawContext& context) {
    if (text_.empty() || color_.a <= 0) return;
    TextRenderer* renderer = engine().FindSubsystem<TextRenderer>();
    if (!renderer) return;
    // The lower bound keeps a scale of zero from giving zero pixels per unit.
    const float ppu = context.PixelsPerUnit() * std::max(std::fabs(transform().LossyScale().x), 1e-4f);
    TextStyle style;
    // At 100 pixels per unit and scale 2, a height of 0.5 gives 100 pixels. The clamp limits
    // sharpness only, since the quad is sized from the clamped value.
    style.pixelSize = std::clamp(static_cast<int>(std::lround(height_ * ppu)), 1, 512);
    style.bold = true;
    style.align = TextHAlign::Center;
    style.color = Color(color_.r, color_.g, color_.b, 1);
    style.outlineWidth = static_cast<int>(std::lround(outlineWidth_ * ppu));
    style.outlineColor = outlineColor_;
    const RasterText* raster = renderer->Get(context.Device(), text_, style);
    if (!raster || raster->texture.IsNull()) return;
    // The quad in object units: one rasterised pixel is 1/ppu of a unit at this object's scale.
    const float unitsPerPixel = height_ / static_cast<float>(style.pixelSize);
    const Vec2 half = raster->size * (unitsPerPixel * 0.5f);
    const Vertex corners[4] = {
        {{-half.x, -half.y}, Color(1, 1, 1, color_.a), {0, 1}},
        {{-half.x, half.y}, Color(1, 1, 1, color_.a), {0, 0}},
        {{half.x, half.y}, Color(1, 1, 1, color_.a), {1, 0}},
        {{half.x, -half.y}, Color(1, 1, 1, color_.a), {1, 1}},
    };
    static constexpr int kIndices[6] = {0, 1, 2, 0, 2, 3};
    context.DrawObjectTriangles(raster->texture, corners, 4, kIndices, 6);
}

}  // namespace engine

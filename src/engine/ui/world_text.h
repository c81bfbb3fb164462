// A text drawn in the world (a label on a spinning wheel, a name over a fighter): centred on its
// object, sized in world units, rasterised at the camera's resolution and tinted by its colour
// (whose alpha fades it).
#pragma once

#include <string>

#include "engine/core/math.h"
#include "engine/render/renderer.h"

namespace engine {

class WorldText : public Renderer {
public:
    WorldText() = default;
    WorldText(std::string text, float height) : text_(std::move(text)), height_(height) {}

    const std::string& Text() const { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }
    // Height of a line in world units.
    float Height() const { return height_; }
    void SetHeight(float height) { height_ = height; }
    Color GetColor() const { return color_; }
    void SetColor(Color color) { color_ = color; }
    void SetOutline(Color color, float worldWidth) {
        outlineColor_ = color;
        outlineWidth_ = worldWidth;
    }

    void Draw(DrawContext& context) override;

private:
    std::string text_;
    float height_ = 0.5f;
    Color color_ = Color::White();
    Color outlineColor_ = Color::Black();
    float outlineWidth_ = 0;
};

}  // namespace engine

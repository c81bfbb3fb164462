// Draws a sprite on its object: centred on the sprite's pivot at the object's world position,
// turned and scaled with it (a negative x scale mirrors it).
#pragma once

#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

namespace engine {

class SpriteRenderer : public Renderer {
public:
    SpriteRenderer() = default;
    explicit SpriteRenderer(Sprite sprite) : sprite_(std::move(sprite)) {}

    const Sprite& GetSprite() const { return sprite_; }
    void SetSprite(Sprite sprite) { sprite_ = std::move(sprite); }
    // Multiplies the sprite's pixels; alpha fades it.
    Color GetColor() const { return color_; }
    void SetColor(Color c) { color_ = c; }
    float Alpha() const { return color_.a; }
    void SetAlpha(float a) { color_.a = a; }
    bool FlipX() const { return flipX_; }
    void SetFlipX(bool flip) { flipX_ = flip; }
    bool FlipY() const { return flipY_; }
    void SetFlipY(bool flip) { flipY_ = flip; }

    // The world-space box around the drawn sprite.
    Bounds2 Bounds() const;
    void Draw(DrawContext& context) override;

private:
    // The four corners in object space: bottom-left, top-left, top-right, bottom-right.
    void Corners(Vec2 out[4]) const;

    Sprite sprite_;
    Color color_ = Color::White();
    bool flipX_ = false;
    bool flipY_ = false;
};

}  // namespace engine

// A big upright picture behind the arena (the sky and skyline), drawn only where the camera
// sees it: the quad and its texture coordinates are cut to the view, so the software renderer
// scales a screenful of pixels instead of the whole picture. (It scales a copy that crosses
// the output's edge through a temporary surface the size of the whole copy.)
#pragma once

#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

namespace game {

class BackdropSprite : public engine::Renderer {
public:
    explicit BackdropSprite(engine::Sprite sprite) : _sprite(std::move(sprite)) {}

    const engine::Sprite& GetSprite() const { return _sprite; }
    // World box of the whole picture (position, pivot and scale of its object).
    engine::Bounds2 Bounds() const;

    void Draw(engine::DrawContext& context) override;

private:
    engine::Sprite _sprite;
};

}  // namespace game

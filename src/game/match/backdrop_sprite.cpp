/*
 * Draws the visible part of one sprite as two textured triangles. Bounds gives the picture's world
 * box; Draw intersects it with the view, then derives texture coordinates and screen corners from
 * what remains.
 */
#include "game/match/backdrop_sprite.h"

#include <algorithm>
#include <cmath>

namespace game {

engine::Bounds2 BackdropSprite::Bounds() const {
    const engine::Vec3 scale = transform().LossyScale();
    // The absolute values keep min below max under a negative scale, so such a scale does not
    // mirror the picture.
    const engine::Vec2 size{_sprite.size.x * std::fabs(scale.x), _sprite.size.y * std::fabs(scale.y)};
    const engine::Vec2 p = transform().Position().xy();
    const engine::Vec2 min{p.x - _sprite.pivot.x * size.x, p.y - _sprite.pivot.y * size.y};
    return {min, min + size};
}

void BackdropSprite::Draw(engine::DrawContext& context) {
    if (!_sprite.Valid()) return;
    const engine::Bounds2 whole = Bounds();
    const engine::Bounds2& view = context.ViewBounds();
    const engine::Vec2 lo{std::max(whole.min.x, view.min.x), std::max(whole.min.y, view.min.y)};
    const engine::Vec2 hi{std::min(whole.max.x, view.max.x), std::min(whole.max.y, view.max.y)};
    // This also catches a picture of zero width or height, which keeps the divisions below from
    // dividing by zero.
    if (lo.x >= hi.x || lo.y >= hi.y) return;
    const engine::Vec2 size = whole.Size();
    // Texture rows run top down.
    const float u0 = (lo.x - whole.min.x) / size.x, u1 = (hi.x - whole.min.x) / size.x;
    // Measured down from the top edge: a picture from y = -5 to 5 seen from -2 to 3 gives v0 = 0.2
    // and v1 = 0.7.
    const float v0 = (whole.max.y - hi.y) / size.y, v1 = (whole.max.y - lo.y) / size.y;
    const engine::Affine2& toScreen = context.WorldToScreen();
    // The top left and bottom right corners are enough, as the other two mix their coordinates;
    // this relies on a view that is not rotated.
    const engine::Vec2 a = toScreen.Apply({lo.x, hi.y}), b = toScreen.Apply({hi.x, lo.y});
    const engine::Color white = engine::Color::White();
    const engine::Vertex v[4] = {{{a.x, a.y}, white, {u0, v0}},
                                 {{a.x, b.y}, white, {u0, v1}},
                                 {{b.x, a.y}, white, {u1, v0}},
                                 {{b.x, b.y}, white, {u1, v1}}};
    static constexpr int kIndices[6] = {0, 1, 2, 2, 1, 3};
    context.Device().DrawTriangles(_sprite.texture, v, 4, kIndices, 6);
}

}  // namespace game

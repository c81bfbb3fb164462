/*
 * Clips the rectangle to the view in world space, then maps two opposite corners to the screen and
 * builds the other two from their coordinates. That works while the world-to-screen transform
 * keeps the axes aligned.
 */
#include "game/match/solid_block.h"

#include <algorithm>

#include "engine/render/camera.h"

namespace game {

void SolidBlock::Draw(engine::DrawContext& context) {
    if (_color.a <= 0) return;
    // In world space, cut to what the camera sees (the block is never turned).
    const engine::Vec2 centre = transform().Position().xy();
    const engine::Vec2 half = _size * 0.5f;
    const engine::Bounds2& view = context.ViewBounds();
    const engine::Vec2 lo{std::max(centre.x - half.x, view.min.x), std::max(centre.y - half.y, view.min.y)};
    const engine::Vec2 hi{std::min(centre.x + half.x, view.max.x), std::min(centre.y + half.y, view.max.y)};
    // Touching edges count as outside. A block spanning x -2 to 2 against a view from 1 to 9 keeps
    // 1 to 2.
    if (lo.x >= hi.x || lo.y >= hi.y) return;
    const engine::Affine2& toScreen = context.WorldToScreen();
    const engine::Vec2 a = toScreen.Apply(lo), b = toScreen.Apply(hi);
    engine::Vertex v[4] = {{{a.x, a.y}, _color, {0, 0}},
                           {{a.x, b.y}, _color, {0, 1}},
                           {{b.x, a.y}, _color, {1, 0}},
                           {{b.x, b.y}, _color, {1, 1}}};
    static constexpr int kIndices[6] = {0, 1, 2, 2, 1, 3};
    context.Device().DrawTriangles({}, v, 4, kIndices, 6);
}

}  // namespace game

/*
 * Draws the wall and its window grid as flat rectangles around the object's position. Draw lays
 * out the boxes in world units, and Fill cuts each one to the view, converts its corners to screen
 * space and submits two triangles.
 */
#include "game/match/building_facade.h"

#include <algorithm>

namespace game {

namespace {
// A filled rectangle (world box) cut to the view.
void Fill(engine::DrawContext& context, engine::Vec2 lo, engine::Vec2 hi, engine::Color color) {
    const engine::Bounds2& view = context.ViewBounds();
    lo = {std::max(lo.x, view.min.x), std::max(lo.y, view.min.y)};
    hi = {std::min(hi.x, view.max.x), std::min(hi.y, view.max.y)};
    // A box wholly outside the view has its low edge at or past its high edge by now, so
    // off-screen windows cost no draw call.
    if (lo.x >= hi.x || lo.y >= hi.y) return;
    const engine::Vec2 a = context.WorldToScreen().Apply(lo), b = context.WorldToScreen().Apply(hi);
    const engine::Vertex v[4] = {{{a.x, a.y}, color, {0, 0}},
                                 {{a.x, b.y}, color, {0, 1}},
                                 {{b.x, a.y}, color, {1, 0}},
                                 {{b.x, b.y}, color, {1, 1}}};
    static constexpr int kIndices[6] = {0, 1, 2, 2, 1, 3};
    context.Device().DrawTriangles({}, v, 4, kIndices, 6);
}
}  // namespace

void BuildingFacade::Draw(engine::DrawContext& context) {
    const engine::Vec2 c = transform().Position().xy();
    const engine::Vec2 half = _look.size * 0.5f;
    Fill(context, c - half, c + half, _look.wall);
    const float left = c.x - half.x + _look.margin.x;
    const float top = c.y + half.y - _look.margin.y;
    // A wall 12 wide with a margin of 1 and 6 columns gives 10 / 5 = 2. A single column gets 0,
    // which avoids dividing by zero.
    const float colStep = _look.columns > 1 ? (_look.size.x - 2 * _look.margin.x) / (_look.columns - 1) : 0;
    const engine::Vec2 w = _look.windowSize * 0.5f;
    for (int row = 0; row < _look.rows; ++row)
        for (int col = 0; col < _look.columns; ++col) {
            const engine::Vec2 at{left + col * colStep, top - row * _look.rowStep};
            Fill(context, at - w, at + w, _look.window);
        }
}

}  // namespace game

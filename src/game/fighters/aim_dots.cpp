/*
 * Builds every aim dot as a textured quad and submits them all in one DrawObjectTriangles call.
 * Configure fixes the sprite and capacity, SetLook fills one colour per dot slot, and SetPoints
 * replaces the positions that the next Draw reads. Configure has to come before SetLook, which
 * colours only the slots that already exist.
 */
#include "game/fighters/aim_dots.h"

#include <algorithm>

namespace game {

void AimDots::Configure(const engine::Sprite& dot, size_t capacity) {
    _dot = dot;
    _capacity = capacity;
    _points.reserve(capacity);
    _colors.resize(capacity);
}

void AimDots::SetLook(float scale, engine::Color near) {
    _scale = scale;
    for (size_t i = 0; i < _colors.size(); ++i) {
        // Fading towards the far end: the dots nearest the weapon are the sure ones.
        const float fade = 1.0f - 0.6f * static_cast<float>(i) / static_cast<float>(_colors.size());
        // With 14 slots and an alpha of 0.95, the first dot keeps 0.95 and the last gets about
        // 0.42.
        _colors[i] = near.WithAlpha(near.a * fade);
    }
}

void AimDots::SetPoints(const std::vector<engine::Vec2>& points) {
    // The cut to capacity also keeps Draw's index into _colors in range.
    _points.assign(points.begin(), points.begin() + static_cast<long>(std::min(points.size(), _capacity)));
}

void AimDots::Draw(engine::DrawContext& context) {
    if (!_dot.Valid() || _points.empty()) return;
    std::vector<engine::Vertex>& vertices = context.ScratchVertices();
    std::vector<int>& indices = context.ScratchIndices();
    vertices.clear();
    indices.clear();
    const engine::Vec2 half = _dot.size * (0.5f * _scale);
    static constexpr engine::Vec2 kCorner[4] = {{-1, -1}, {-1, 1}, {1, 1}, {1, -1}};
    // Texture rows start at the top: the bottom corners take v = 1.
    static constexpr engine::Vec2 kUv[4] = {{0, 1}, {0, 0}, {1, 0}, {1, 1}};
    static constexpr int kQuad[6] = {0, 1, 2, 0, 2, 3};
    for (size_t i = 0; i < _points.size(); ++i) {
        // Indices are offset by the vertices already added: the third dot starts at 8 and uses 8,
        // 9, 10, 8, 10, 11.
        const int first = static_cast<int>(vertices.size());
        for (int c = 0; c < 4; ++c)
            vertices.push_back(
                {{_points[i].x + kCorner[c].x * half.x, _points[i].y + kCorner[c].y * half.y}, _colors[i], kUv[c]});
        for (int k : kQuad) indices.push_back(first + k);
    }
    context.DrawObjectTriangles(_dot.texture, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                                static_cast<int>(indices.size()));
}

}  // namespace game

#include "engine/render/sprite_renderer.h"

#include <algorithm>

namespace engine {

void SpriteRenderer::Corners(Vec2 out[4]) const {
    const Vec2 size = sprite_.size;
    float left = -sprite_.pivot.x * size.x, right = left + size.x;
    float bottom = -sprite_.pivot.y * size.y, top = bottom + size.y;
    // Flipping mirrors about the pivot, the way a negative scale would.
    if (flipX_) left = -left, right = -right;
    if (flipY_) bottom = -bottom, top = -top;
    out[0] = {left, bottom};
    out[1] = {left, top};
    out[2] = {right, top};
    out[3] = {right, bottom};
}

Bounds2 SpriteRenderer::Bounds() const {
    Vec2 corners[4];
    Corners(corners);
    const Affine2 m = transform().LocalToWorld();
    Bounds2 b{m.Apply(corners[0]), m.Apply(corners[0])};
    for (int i = 1; i < 4; ++i) {
        const Vec2 p = m.Apply(corners[i]);
        b.min = {std::min(b.min.x, p.x), std::min(b.min.y, p.y)};
        b.max = {std::max(b.max.x, p.x), std::max(b.max.y, p.y)};
    }
    return b;
}

void SpriteRenderer::Draw(DrawContext& context) {
    if (!sprite_.Valid() || color_.a <= 0) return;
    Vec2 corners[4];
    Corners(corners);
    const Affine2& m = context.ObjectToScreen();
    Vertex v[4];
    // Texture rows start at the top: the bottom corners take v = 1. With a flip the corner
    // positions already swapped sides, so the uvs stay put.
    static constexpr Vec2 kUv[4] = {{0, 1}, {0, 0}, {1, 0}, {1, 1}};
    float minX = 1e30f, minY = 1e30f, maxX = -1e30f, maxY = -1e30f;
    for (int i = 0; i < 4; ++i) {
        v[i].position = m.Apply(corners[i]);
        v[i].color = color_;
        v[i].uv = kUv[i];
        minX = std::min(minX, v[i].position.x);
        maxX = std::max(maxX, v[i].position.x);
        minY = std::min(minY, v[i].position.y);
        maxY = std::max(maxY, v[i].position.y);
    }
    const Vec2 out = context.OutputSize();
    if (maxX < 0 || maxY < 0 || minX > out.x || minY > out.y) return;  // off screen
    static constexpr int kIndices[6] = {0, 1, 2, 0, 2, 3};
    context.Device().DrawTriangles(sprite_.texture, v, 4, kIndices, 6);
}

}  // namespace engine

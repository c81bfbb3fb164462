/*
 * Appends triangles to the caller's vertex and index buffers; UiMesh holds references, so a copy
 * of it still writes to the same buffers. Shapes are worked out in local space, and Push maps each
 * point to output pixels as it stores it. Indices count from the vertices already present, so
 * several shapes can share one batch. Partial fills take their texture coordinates from UvAt,
 * which cuts the image instead of squeezing it.
 */
#include "engine/ui/ui_geometry.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Texture coordinate of a local point: local y goes up, texture v goes down.
Vec2 UvAt(const UiBounds& rect, const UvRect& uv, Vec2 p) {
    const Vec2 size = rect.Size();
    // A rectangle without extent on an axis takes fraction 0 there instead of dividing by zero.
    const float fx = size.x != 0 ? (p.x - rect.min.x) / size.x : 0;
    const float fy = size.y != 0 ? (p.y - rect.min.y) / size.y : 0;
    return {Lerp(uv.u0, uv.u1, fx), Lerp(uv.v1, uv.v0, fy)};
}

int Push(UiMesh& mesh, const Affine2& m, Vec2 local, Vec2 uv, Color color) {
    mesh.vertices.push_back({m.Apply(local), color, uv});
    return static_cast<int>(mesh.vertices.size()) - 1;
}

void PushQuadIndices(UiMesh& mesh, int first) {
    // The four vertices must follow each other around the outline, since both triangles share the
    // diagonal from first to first + 2.
    const int q[6] = {first, first + 1, first + 2, first, first + 2, first + 3};
    mesh.indices.insert(mesh.indices.end(), q, q + 6);
}

}  // namespace

void AppendQuad(UiMesh mesh, const Affine2& m, const UiBounds& r, const UvRect& uv, Color color) {
    if (r.Empty()) return;
    const int first = Push(mesh, m, {r.min.x, r.max.y}, {uv.u0, uv.v0}, color);
    Push(mesh, m, r.max, {uv.u1, uv.v0}, color);
    Push(mesh, m, {r.max.x, r.min.y}, {uv.u1, uv.v1}, color);
    Push(mesh, m, r.min, {uv.u0, uv.v1}, color);
    PushQuadIndices(mesh, first);
}

void AppendSliced(UiMesh mesh, const Affine2& m, const UiBounds& r, const UvRect& uv, const Borders& border,
                  const Borders& uvBorder, Color color) {
    if (r.Empty()) return;
    const Vec2 size = r.Size();
    Borders b = border;
    // Borders wider than the element shrink together so the corners meet instead of overlapping.
    if (b.left + b.right > size.x && b.left + b.right > 0) {
        // Left and right borders of 30 in a width of 40 give k = 40 / 60, so each becomes 20.
        const float k = size.x / (b.left + b.right);
        b.left *= k;
        b.right *= k;
    }
    if (b.bottom + b.top > size.y && b.bottom + b.top > 0) {
        const float k = size.y / (b.bottom + b.top);
        b.bottom *= k;
        b.top *= k;
    }
    const float xs[4] = {r.min.x, r.min.x + b.left, r.max.x - b.right, r.max.x};
    const float ys[4] = {r.max.y, r.max.y - b.top, r.min.y + b.bottom, r.min.y};  // top to bottom
    const float du = uv.u1 - uv.u0, dv = uv.v1 - uv.v0;
    // Uses the unshrunk texture borders, so shrunken corners show their whole image scaled down.
    // With u from 0.5 to 1 and a left fraction of 0.2, the second column is at 0.6.
    const float us[4] = {uv.u0, uv.u0 + uvBorder.left * du, uv.u1 - uvBorder.right * du, uv.u1};
    const float vs[4] = {uv.v0, uv.v0 + uvBorder.top * dv, uv.v1 - uvBorder.bottom * dv, uv.v1};

    const int first = static_cast<int>(mesh.vertices.size());
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col) Push(mesh, m, {xs[col], ys[row]}, {us[col], vs[row]}, color);
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            if (xs[col + 1] <= xs[col] || ys[row + 1] >= ys[row]) continue;  // a zero-width band
            // Vertices lie row by row, four to a row: tl + 1 is to the right, tl + 4 below and tl
            // + 5 diagonally opposite.
            const int tl = first + row * 4 + col;
            const int q[6] = {tl, tl + 1, tl + 5, tl, tl + 5, tl + 4};
            mesh.indices.insert(mesh.indices.end(), q, q + 6);
        }
}

void AppendFilledHorizontal(UiMesh mesh, const Affine2& m, const UiBounds& r, const UvRect& uv, float amount,
                            bool fromRight, Color color) {
    amount = Clamp01(amount);
    if (amount <= 0) return;
    const float w = r.Size().x * amount;
    UiBounds part = r;
    if (fromRight) part.min.x = r.max.x - w;
    else part.max.x = r.min.x + w;
    // The top-left corner goes first because v0 belongs to the top. A quarter from the right of x
    // 0..100 keeps 75..100 and, for a full texture, u 0.75..1.
    const Vec2 uvMin = UvAt(r, uv, {part.min.x, part.max.y});
    const Vec2 uvMax = UvAt(r, uv, {part.max.x, part.min.y});
    AppendQuad(mesh, m, part, {uvMin.x, uvMin.y, uvMax.x, uvMax.y}, color);
}

void AppendFilledRadial(UiMesh mesh, const Affine2& m, const UiBounds& r, const UvRect& uv, float amount, Color color) {
    amount = Clamp01(amount);
    if (amount <= 0 || r.Empty()) return;
    if (amount >= 1) {
        AppendQuad(mesh, m, r, uv, color);
        return;
    }
    const Vec2 c = r.Center();
    const Vec2 half = r.Size() * 0.5f;
    // Angles are measured clockwise from straight up, as on a clock face.
    auto boundaryAt = [&](float angle) {
        const Vec2 d{std::sin(angle), std::cos(angle)};
        // Distance along the ray to the vertical sides; the nearer of tx and ty is where it leaves
        // the rectangle. The huge value rules out sides the ray runs parallel to.
        const float tx = std::fabs(d.x) > 1e-6f ? half.x / std::fabs(d.x) : 1e30f;
        const float ty = std::fabs(d.y) > 1e-6f ? half.y / std::fabs(d.y) : 1e30f;
        return c + d * std::min(tx, ty);
    };
    // Angle at which the ray meets the top-right corner: 45 degrees for a square, more for a wide
    // rectangle. The other three follow by symmetry, in clockwise order.
    const float corner = std::atan2(half.x, half.y);
    const float cornerAngles[4] = {corner, kPi - corner, kPi + corner, 2 * kPi - corner};
    const Vec2 corners[4] = {{r.max.x, r.max.y}, {r.max.x, r.min.y}, {r.min.x, r.min.y}, {r.min.x, r.max.y}};
    const float end = amount * 2 * kPi;

    const int center = Push(mesh, m, c, UvAt(r, uv, c), color);
    const Vec2 start{c.x, r.max.y};
    int previous = Push(mesh, m, start, UvAt(r, uv, start), color);
    auto fanTo = [&](Vec2 p) {
        const int next = Push(mesh, m, p, UvAt(r, uv, p), color);
        const int tri[3] = {center, previous, next};
        mesh.indices.insert(mesh.indices.end(), tri, tri + 3);
        previous = next;
    };
    // Corners passed on the way need their own vertices, or the fan would cut straight across
    // them. For a square at amount 0.5, end is kPi: the two right-hand corners are added, then the
    // bottom centre, making three triangles.
    for (int i = 0; i < 4 && cornerAngles[i] < end; ++i) fanTo(corners[i]);
    fanTo(boundaryAt(end));
}

}  // namespace engine

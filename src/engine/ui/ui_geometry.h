// Triangle geometry of interface images: plain quads, 9-slices and fills, built in an
// element's local space and mapped to output pixels through its frame's matrix.
#pragma once

#include <vector>

#include "engine/render/render_device.h"
#include "engine/scene/transform.h"
#include "engine/ui/ui_frame.h"

namespace engine {

// Texture coordinates of the part of a texture to show: (u0, v0) its top-left corner.
struct UvRect {
    float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
};

// Left, bottom, right, top widths (used both in canvas units and as texture fractions).
struct Borders {
    float left = 0, bottom = 0, right = 0, top = 0;
    constexpr bool IsZero() const { return left == 0 && bottom == 0 && right == 0 && top == 0; }
};

struct UiMesh {
    std::vector<Vertex>& vertices;
    std::vector<int>& indices;
};

// A rectangle (local space, y up) showing `uv` stretched over it.
void AppendQuad(UiMesh mesh, const Affine2& toScreen, const UiBounds& rect, const UvRect& uv, Color color);

// Nine pieces: corners keep their size, edges stretch one way, the middle both. Border widths
// larger than the rectangle shrink proportionally. `uvBorder` is in fractions of `uv`.
void AppendSliced(UiMesh mesh, const Affine2& toScreen, const UiBounds& rect, const UvRect& uv, const Borders& border,
                  const Borders& uvBorder, Color color);

// The first `amount` (0..1) of the rectangle from the left, or from the right.
void AppendFilledHorizontal(UiMesh mesh, const Affine2& toScreen, const UiBounds& rect, const UvRect& uv, float amount,
                            bool fromRight, Color color);

// A pie of `amount` (0..1) of a full turn, starting at the top centre and going clockwise.
void AppendFilledRadial(UiMesh mesh, const Affine2& toScreen, const UiBounds& rect, const UvRect& uv, float amount,
                        Color color);

}  // namespace engine

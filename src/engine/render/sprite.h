// A drawable picture: a texture plus the size it has in the world.
#pragma once

#include "engine/core/interned_name.h"
#include "engine/core/math.h"
#include "engine/render/render_device.h"

namespace engine {

// World units are 100 art pixels: an SVG 140 px wide is a sprite 1.4 units wide, whatever the
// resolution it was rasterised at.
inline constexpr float kArtPixelsPerUnit = 100.0f;

struct Sprite {
    TextureHandle texture;     // null: nothing to draw with (no device yet)
    Vec2 pixelSize;            // of the texture, in texels
    Vec2 size;                 // in world units
    Vec2 pivot{0.5f, 0.5f};    // the point placed on the object's position, 0..1 from the bottom-left
    InternedName name;         // copied onto every renderer, so it must be cheap to copy
    bool placeholder = false;  // stands in for art that was missing or broken

    bool Valid() const { return !texture.IsNull(); }
};

// Axis-aligned box in world units.
struct Bounds2 {
    Vec2 min, max;
    Vec2 Center() const { return (min + max) * 0.5f; }
    Vec2 Size() const { return max - min; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    bool Overlaps(const Bounds2& o) const {
        return min.x <= o.max.x && max.x >= o.min.x && min.y <= o.max.y && max.y >= o.min.y;
    }
};

}  // namespace engine

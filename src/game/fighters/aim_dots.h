// The dots of an aim guide, drawn by one renderer in world space: one object for the whole
// forecast rather than one per dot, so a match frame pays for a single object whether the
// guide is showing or not.
#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

namespace game {

class AimDots : public engine::Renderer {
public:
    // `capacity` dots at most; the buffers are kept, so showing a forecast allocates nothing.
    void Configure(const engine::Sprite& dot, size_t capacity);
    // Size (as a scale of the dot art) and colour of the dots; the far ones fade out.
    void SetLook(float scale, engine::Color near);
    // The dots to draw, in world space; more than the capacity are left out.
    void SetPoints(const std::vector<engine::Vec2>& points);
    size_t Count() const { return _points.size(); }

    void Draw(engine::DrawContext& context) override;

private:
    engine::Sprite _dot;
    size_t _capacity = 0;
    float _scale = 1;
    std::vector<engine::Vec2> _points;
    std::vector<engine::Color> _colors;  // per dot, set with the look
};

}  // namespace game

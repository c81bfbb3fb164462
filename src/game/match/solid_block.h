// A plain rectangle of colour in the world (the city below the skyline, the building under
// the roof, its windows, the street), centred on its object and sized in world units. It is
// drawn as a filled rectangle cut to the camera's view, so a block far bigger than the screen
// costs no more than the part that shows.
#pragma once

#include "engine/core/math.h"
#include "engine/render/renderer.h"

namespace game {

class SolidBlock : public engine::Renderer {
public:
    SolidBlock(engine::Vec2 size, engine::Color color) : _size(size), _color(color) {}

    engine::Vec2 Size() const { return _size; }
    engine::Color GetColor() const { return _color; }
    void SetColor(engine::Color color) { _color = color; }

    void Draw(engine::DrawContext& context) override;

private:
    engine::Vec2 _size;
    engine::Color _color;
};

}  // namespace game

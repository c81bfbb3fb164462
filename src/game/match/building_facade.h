// The face of the building under the roof: one wall of colour with rows of lit windows, all
// drawn by one renderer (a component per window would cost every frame for nothing) and cut
// to the camera's view.
#pragma once

#include "engine/core/math.h"
#include "engine/render/renderer.h"

namespace game {

class BuildingFacade : public engine::Renderer {
public:
    struct Look {
        engine::Vec2 size;  // of the wall, centred on the object
        engine::Color wall;
        engine::Color window;
        engine::Vec2 windowSize{0.7f, 0.95f};
        int columns = 6;
        int rows = 7;
        engine::Vec2 margin{1.0f, 1.4f};  // from the wall's sides and top to the first windows
        float rowStep = 1.9f;
    };
    explicit BuildingFacade(const Look& look) : _look(look) {}

    const Look& GetLook() const { return _look; }
    void Draw(engine::DrawContext& context) override;

private:
    Look _look;
};

}  // namespace game

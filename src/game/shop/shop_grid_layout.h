// Lays a shop page's cards out in rows, as many to a row as the page is wide, centred, and
// makes the page as tall as its rows (so the scroll view knows how far it scrolls). Laid out
// when the page shows, and again whenever its width or its number of cards changes (a window
// resize, another aspect ratio).
#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace game {

class ShopGridLayout : public engine::Component {
public:
    ShopGridLayout(engine::Vec2 cell, float gap) : _cell(cell), _gap(gap) {}

    // Places the cards now for the page's current width.
    void Layout();
    int Columns() const { return _columns; }

protected:
    void OnEnable() override { Layout(); }
    void LateUpdate() override;

private:
    engine::Vec2 _cell;
    float _gap;
    int _columns = 0;
    float _laidOutWidth = -1;
    int _laidOutCards = -1;
};

}  // namespace game

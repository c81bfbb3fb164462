// The career ladder: eight rungs, rung 0 at the bottom (the last child), scrolled so the next
// competitor sits where rung 0 stood; rungs below it are marked beaten.
#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace game {

class CompetitorInfoUI;

class CompetitorContentUI : public engine::Component {
public:
    // Authoring: records the default position, collects the rungs (children in reverse order)
    // and binds each to the ladder's hero and its competitor data.
    void Construct();
    // Scrolls so rung `id` stands where rung 0 stood, marks the rungs, previews rung `id`.
    void SetPositionByID(int id, float distance);
    void OnReset();

    const std::vector<CompetitorInfoUI*>& Rungs() const { return _rungs; }
    engine::Vec2 DefaultPosition() const { return _defaultPosition; }

private:
    std::vector<CompetitorInfoUI*> _rungs;
    engine::Vec2 _defaultPosition;
};

}  // namespace game

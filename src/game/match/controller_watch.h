// Watches the controllers of the sides in play. When a side's controller goes away the match
// pauses and the pause popup names the side; when a controller comes back in that side's slot
// (controllers take the first free slot, so it does) the match resumes where it stood. A
// controller that joins mid-match needs nothing: its slot already belongs to a side.
#pragma once

#include <array>
#include <optional>

#include "engine/scene/component.h"
#include "game/core/enums.h"

namespace game {

class ControllerWatch : public engine::Component {
public:
    // The text the pause popup shows for a side whose controller went away.
    static const char* LostMessage(PlayerType side);

protected:
    void Start() override;
    void Update() override;

private:
    bool InPlay(PlayerType side) const;
    void OnLost(PlayerType side);
    void OnBack();

    std::array<bool, 2> _connected{};
    std::optional<PlayerType> _lost;
};

}  // namespace game

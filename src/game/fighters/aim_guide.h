// While a human side holds attack, a dotted forecast of the shot from the weapon's muzzle along
// the hand's aim: a falling arc for a thrown axe, a straight line for everything else (bigger
// dots for a cannon). Hidden the rest of the time. Lives on the human fighter.
#pragma once

#include <vector>

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace game {

class Player;

class AimGuide : public engine::Component {
public:
    static constexpr int kDots = 14;
    // The forecast, in world space, of a shot from `muzzle` along `direction` (a unit vector):
    // an axe leaves at `axeSpeed` and falls under `gravity`; other shots fly straight.
    static std::vector<engine::Vec2> Forecast(engine::Vec2 muzzle, engine::Vec2 direction, bool axe, float axeSpeed,
                                              engine::Vec2 gravity);

    bool Showing() const { return _showing; }

protected:
    void Start() override;
    void LateUpdate() override;

private:
    void Show(bool show);

    Player* _player = nullptr;
    std::vector<engine::ObjectHandle> _dots;
    bool _showing = false;
};

}  // namespace game

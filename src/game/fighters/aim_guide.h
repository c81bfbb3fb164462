// While a human side holds attack, a dotted forecast of the shot from the weapon's muzzle along
// the hand's aim: a falling arc for a thrown axe, a straight line for everything else (bigger
// dots for a cannon). Hidden the rest of the time. Lives on the human fighter; the dots are drawn
// by an object of their own in world space, so the fighter's moves never touch them.
#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/engine.h"
#include "game/core/enums.h"

namespace game {

class AimDots;
class Player;

class AimGuide : public engine::Component {
public:
    static constexpr int kDots = 14;
    // The forecast, in world space, of a shot from `muzzle` along `direction` (a unit vector),
    // into `points` (emptied first): an axe leaves at `axeSpeed` and falls under `gravity`;
    // other shots fly straight.
    static void Forecast(engine::Vec2 muzzle, engine::Vec2 direction, bool axe, float axeSpeed, engine::Vec2 gravity,
                         std::vector<engine::Vec2>& points);

    bool Showing() const { return _showing; }

protected:
    void Awake() override;
    void Start() override;
    void LateUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    // Shows the dots of a wind-up with this weapon kind, or hides them all.
    void Show(bool show, WaeponType kind);

    Player* _player = nullptr;
    engine::Ref<AimDots> _dots;         // on an object of its own, in world space
    std::vector<engine::Vec2> _points;  // kept, so a frame of wind-up allocates nothing
    bool _showing = false;
};

}  // namespace game

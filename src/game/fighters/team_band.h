// The coloured band across a fighter's belly: blue for player 1, red for everyone else. The
// side is known only once the match assigns it, so the fighter recolours its band then.
#pragma once

#include "engine/scene/component.h"

namespace game {

class TeamBand : public engine::Component {
public:
    void SetBlue(bool blue);
    bool IsBlue() const { return _isBlue; }

protected:
    void Awake() override;

private:
    bool _isBlue = true;
};

}  // namespace game

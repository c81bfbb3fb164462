// A rate button for any screen: opens the game's page in the store app.
#pragma once

#include "engine/scene/component.h"

namespace game {

class RateUI1 : public engine::Component {
public:
    void OnRate();
};

}  // namespace game

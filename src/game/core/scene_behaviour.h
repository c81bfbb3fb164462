// Base of the scene root controllers: unloading their scene kills every running tween, so no
// tween of a closed screen outlives it.
#pragma once

#include "engine/scene/component.h"

namespace game {

class SceneBehaviour : public engine::Component {
protected:
    void OnDestroy() override;
};

}  // namespace game

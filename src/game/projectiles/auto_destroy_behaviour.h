// Base of the self-removing components: runs an optional callback with the object, then
// destroys it.
#pragma once

#include <functional>

#include "engine/scene/component.h"
#include "engine/scene/game_object.h"

namespace game {

class AutoDestroyBehaviour : public engine::Component {
public:
    using Callback = std::function<void(engine::GameObject&)>;
    void SetCallback(Callback callback) { _callback = std::move(callback); }
    void OnFinish();

private:
    Callback _callback;
    bool _finished = false;
};

}  // namespace game

// Wakes the components that watch the devices whenever a key or controller button goes down
// or a controller comes or goes (Input's device notice), so a component that only reacts to
// those may rest out of the frame passes in between: woken as the frame's input is applied,
// it runs in that frame's passes as it would have polling.
#pragma once

#include <vector>

#include "engine/scene/engine.h"

namespace engine {

class DeviceWatch : public Subsystem {
public:
    explicit DeviceWatch(Engine& engine);
    ~DeviceWatch() override;
    DeviceWatch(const DeviceWatch&) = delete;
    DeviceWatch& operator=(const DeviceWatch&) = delete;

    // Wakes `watcher` at every notice from now on while it lives (it rests by itself).
    void Add(Component& watcher);

private:
    void WakeAll();

    Engine& engine_;
    std::vector<Ref<Component>> watchers_;
};

}  // namespace engine

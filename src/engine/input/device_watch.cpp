#include "engine/input/device_watch.h"

#include "engine/input/input.h"

namespace engine {

DeviceWatch::DeviceWatch(Engine& engine) : engine_(engine) {
    engine_.input().SetDeviceNotice([this] { WakeAll(); });
}

DeviceWatch::~DeviceWatch() { engine_.input().SetDeviceNotice({}); }

void DeviceWatch::Add(Component& watcher) { watchers_.emplace_back(&watcher); }

void DeviceWatch::WakeAll() {
    // The ended ones leave the list here, the only time it is read.
    std::erase_if(watchers_, [](const Ref<Component>& w) { return !w.Get(); });
    for (const Ref<Component>& w : watchers_) w.Get()->Wake();
}

}  // namespace engine

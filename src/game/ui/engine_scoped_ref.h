// A static reference to a component that lives with the running engine: the value is kept
// in a subsystem of Engine::Current(), so it is gone with that engine and reads as null once
// its object is destroyed. For static holders that screens fill in (the main canvas, the
// last daily reward popup) without leaving a dangling pointer behind a closed screen or a
// finished test.
#pragma once

#include "engine/scene/engine.h"

namespace game {

template <class T, class Tag>
class EngineScopedRef {
public:
    EngineScopedRef& operator=(T* value) {
        if (engine::Engine* e = engine::Engine::Current()) e->GetSubsystem<Store>().ref = value;
        return *this;
    }
    T* Get() const {
        engine::Engine* e = engine::Engine::Current();
        Store* store = e ? e->FindSubsystem<Store>() : nullptr;
        return store ? store->ref.Get() : nullptr;
    }
    T* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }

private:
    struct Store : engine::Subsystem {
        explicit Store(engine::Engine&) {}
        engine::Ref<T> ref;
    };
};

}  // namespace game

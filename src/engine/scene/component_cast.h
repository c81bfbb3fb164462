// A component as a T, or null: what dynamic_cast answers, learnt once per class of component.
//
// Looking a component up on an object casts every component it passes, and most casts fail;
// a failing dynamic_cast compares type names along the whole base chain. Whether a class is a
// T, and where the T sits inside it, never changes, so what is learnt never goes stale. Each
// T keeps 64 classes, placed by the address of their type_info; a class that shares a place
// with another is learnt again when it comes back.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <typeinfo>

#include "engine/scene/component.h"

namespace engine {

template <class T>
T* ComponentAs(Component* c) {
    struct Learnt {
        const std::type_info* type = nullptr;
        bool is = false;
        std::ptrdiff_t offset = 0;  // from the Component to the T inside the same object
    };
    // Per thread: engines of test threads may look up at once.
    static thread_local std::array<Learnt, 64> learnt;
    const std::type_info& type = typeid(*c);
    // Fibonacci hashing: type_info objects lie close together, a few dozen bytes apart.
    const auto key = static_cast<uint64_t>(reinterpret_cast<std::uintptr_t>(&type));
    Learnt& entry = learnt[(key * 0x9E3779B97F4A7C15ull) >> 58];
    if (entry.type != &type) {
        T* t = dynamic_cast<T*>(c);
        entry = {&type, t != nullptr, t ? reinterpret_cast<char*>(t) - reinterpret_cast<char*>(c) : 0};
        return t;
    }
    return entry.is ? reinterpret_cast<T*>(reinterpret_cast<char*>(c) + entry.offset) : nullptr;
}

}  // namespace engine

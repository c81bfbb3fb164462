// Single-instance bases: Singleton for scene components, SingletonDataAsset for authored data.
#pragma once

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <typeinfo>

#include "engine/scene/engine.h"

namespace game {

namespace detail {
// "game::SoundManager" -> "SoundManager": the name an on-demand instance's object gets.
template <class T>
std::string ShortTypeName() {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> raw(abi::__cxa_demangle(typeid(T).name(), nullptr, nullptr, &status),
                                               std::free);
    std::string name = status == 0 && raw ? raw.get() : typeid(T).name();
    auto colon = name.rfind("::");
    return colon == std::string::npos ? name : name.substr(colon + 2);
}
}  // namespace detail

// The first T to wake registers itself and survives scene loads; later copies destroy their
// own object. Derived classes that override Awake or OnDestroy call these first.
template <class T>
class Singleton : public engine::Component {
public:
    // Never empty: finds a loaded T, or creates one (without any designer wiring).
    static T& Instance() {
        if (!instance_) {
            engine::Engine* e = engine::Engine::Current();
            if (T* found = e->FindObjectOfType<T>()) {
                Register(found);
            } else {
                engine::GameObject& o = e->CreateObject(detail::ShortTypeName<T>());
                o.AddComponent<T>();  // its Awake registers it
            }
        }
        return *instance_;
    }
    static bool Active() { return instance_ != nullptr; }

protected:
    void Awake() override {
        if (!instance_) Register(static_cast<T*>(this));
        else if (instance_ != this) engine().Destroy(gameObject());
    }
    void OnDestroy() override {
        if (instance_ == this) instance_ = nullptr;
    }

private:
    static void Register(T* t) {
        instance_ = t;
        t->engine().DontDestroyOnLoad(t->gameObject());
    }
    static inline T* instance_ = nullptr;
};

// Authored data registered by Init(); Instance() stays null until then.
template <class T>
class SingletonDataAsset {
public:
    static T* Instance() { return instance_; }
    void Init() { instance_ = static_cast<T*>(this); }

protected:
    ~SingletonDataAsset() {
        if (instance_ == this) instance_ = nullptr;
    }

private:
    static inline T* instance_ = nullptr;
};

}  // namespace game

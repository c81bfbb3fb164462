// A named, tagged node of a scene: a transform plus the components attached to it.
// Objects are created and destroyed only through the Engine, which owns them.
#pragma once

#include <cstdint>
#include <memory>
#include <memory_resource>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/interned_name.h"
#include "engine/scene/component.h"
#include "engine/scene/component_cast.h"
#include "engine/scene/pooled.h"
#include "engine/scene/transform.h"

namespace engine {

class GameObject {
public:
    GameObject(Engine& engine, InternedName name, ObjectHandle handle, int sceneId);
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    Engine& engine() const { return engine_; }
    ObjectHandle Handle() const { return handle_; }
    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    const std::string& Name() const { return name_.str(); }
    void SetName(InternedName name) { name_ = name; }
    const std::string& Tag() const { return tag_.str(); }
    void SetTag(InternedName tag) { tag_ = tag; }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }

    bool ActiveSelf() const { return activeSelf_; }
    // Active itself and under active parents; kept up to date on SetActive and re-parenting,
    // as it is asked for every component of every frame.
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    // Deactivating calls OnDisable on the active subtree; activating wakes and enables it.
    void SetActive(bool active);

    // Marked for destruction: no hook runs on it any more and handles to it resolve to null.
    bool IsDestroyed() const { return destroyed_; }
    int SceneId() const { return sceneId_; }

    template <class T, class... Args>
    T& AddComponent(Args&&... args);

    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;

    // Every component of the type on this object and under it (active ones only, unless
    // includeInactive), in the order GetComponentsInChildren lists them, without a list.
    template <class T, class Fn>
    void ForEachInChildren(bool includeInactive, Fn&& fn) const;

    using ComponentList = PooledVector<PooledPtr<Component>>;
    const ComponentList& Components() const { return components_; }

private:
    friend class Engine;
    friend class Transform;
    friend class PhysicsWorld;
    friend class Component;  // tells LearnLackedHooks what a component learnt
    void AttachComponent(PooledPtr<Component> component);
    // Works out ActiveInHierarchy again for this object and everything under it.
    void RefreshActiveInHierarchy();
    // Works out IsActiveAndEnabled again for this object's components.
    void RefreshComponents();
    // Works lackedHooks_ out again from the components.
    void LearnLackedHooks();
    // Interned once: every new object starts with it.
    static InternedName UntaggedTag();

    Engine& engine_;
    std::pmr::memory_resource& memory_;  // the engine's: components and lists come from there
    InternedName name_;                  // shots and effects take theirs from a template: no copy of the text
    InternedName tag_ = UntaggedTag();   // tags come from a small authored set, like names
    ObjectHandle handle_;
    int sceneId_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroyed_ = false;
    bool tornDown_ = false;  // in the batch the engine is tearing down now
    // The hooks every component here is known to lack (see Component::NoteUnused), kept so that
    // contacts pass over an object where nobody listens without a visit to each component. A
    // component added takes its hooks out at once, so a hook is never wrongly thought lacked;
    // the other way round (a component gone) only costs a look for a hook nobody has.
    uint16_t lackedHooks_ = Component::kAllHooks;
    uint64_t treeVersion_ = 0;  // on a root: Engine::TreeVersion of its tree
    Transform transform_;
    ComponentList components_;
};

template <class T, class... Args>
T& GameObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "components derive from engine::Component");
    PooledPtr<T> component = MakePooled<T>(memory_, std::forward<Args>(args)...);
    T& ref = *component;
    Component& base = ref;
    base.classUnusedHooks_ = &Component::UnusedHooksOfClass<T>();
    base.unusedHooks_ = base.classUnusedHooks_->load(std::memory_order_relaxed);
    AttachComponent(std::move(component));
    return ref;
}

template <class T>
T* GameObject::GetComponent() const {
    for (const auto& c : components_)
        if (auto* t = ComponentAs<T>(c.get())) return t;
    return nullptr;
}

template <class T, class Fn>
void GameObject::ForEachInChildren(bool includeInactive, Fn&& fn) const {
    if (!includeInactive && !ActiveInHierarchy()) return;
    for (const auto& c : components_)
        if (auto* t = ComponentAs<T>(c.get())) fn(t);
    for (Transform* child : transform_.Children()) child->gameObject().ForEachInChildren<T>(includeInactive, fn);
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    T* found = nullptr;
    ForEachInChildren<T>(includeInactive, [&](T* t) {
        if (!found) found = t;
    });
    return found;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> all;
    ForEachInChildren<T>(includeInactive, [&](T* t) { all.push_back(t); });
    return all;
}

template <class T>
T* GameObject::GetComponentInParent() const {
    for (const Transform* t = &transform_; t; t = t->Parent())
        if (T* c = t->gameObject().GetComponent<T>()) return c;
    return nullptr;
}

}  // namespace engine

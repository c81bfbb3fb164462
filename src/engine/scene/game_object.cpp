/*
 * Keeps cached state on objects and components in step with changes, so that frequent questions
 * need no walk of the tree. A change to an enabled flag, an active flag or the component list
 * first updates the flags here and notes a hierarchy change, then hands over to the engine, which
 * does the waking, enabling and disabling. Hooks found to be unused are gathered per component,
 * per class and per object.
 */
#include "engine/scene/game_object.h"

#include "engine/scene/engine.h"

namespace engine {

Transform& Component::transform() const { return owner_->transform(); }
Engine& Component::engine() const { return owner_->engine(); }

// The class-wide mask passes the finding on to components of the class added later, which start
// from it. A component not yet attached has no owner to update.
void Component::NoteUnused(uint16_t hook) {
    unusedHooks_ |= hook;
    if (classUnusedHooks_) classUnusedHooks_->fetch_or(hook, std::memory_order_relaxed);
    if (owner_) owner_->LearnLackedHooks();
}
ObjectHandle Component::Handle() const { return owner_->Handle(); }

void Component::Rest() {
    if (!resting_) engine().RestComponent(*this);
}

void Component::Wake() {
    if (resting_) engine().WakeRested(*this);
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    engine().NoteHierarchyChanged(*owner_);
    activeAndEnabled_ = enabled && !owner_->IsDestroyed() && owner_->ActiveInHierarchy();
    Engine& e = engine();
    if (enabled) e.EnableComponent(*this);
    else e.DisableComponent(*this);
}

GameObject::GameObject(Engine& engine, InternedName name, ObjectHandle handle, int sceneId)
    : engine_(engine),
      memory_(engine.Memory()),
      name_(name),
      handle_(handle),
      sceneId_(sceneId),
      transform_(*this),
      components_(PoolAllocator<PooledPtr<Component>>(memory_)) {}

GameObject::~GameObject() = default;

InternedName GameObject::UntaggedTag() {
    static const InternedName untagged("Untagged");
    return untagged;
}

void GameObject::RefreshActiveInHierarchy() {
    const Transform* parent = transform_.Parent();
    // Reads the parent's cached flag, so a parent must be refreshed before its children, as the
    // recursion below does.
    activeInHierarchy_ = activeSelf_ && (!parent || parent->gameObject().activeInHierarchy_);
    RefreshComponents();
    for (Transform* child : transform_.Children()) child->gameObject().RefreshActiveInHierarchy();
}

void GameObject::RefreshComponents() {
    for (auto& c : components_) c->activeAndEnabled_ = c->enabled_ && !destroyed_ && activeInHierarchy_;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active || destroyed_) return;
    bool wasActive = ActiveInHierarchy();
    activeSelf_ = active;
    engine_.NoteHierarchyChanged(*this);
    RefreshActiveInHierarchy();
    bool isActive = ActiveInHierarchy();
    // Under an inactive parent only activeSelf_ changes, so the engine is not told.
    if (wasActive == isActive) return;
    if (isActive) engine_.OnActivated(*this);
    else engine_.OnDeactivated(*this);
}

void GameObject::AttachComponent(PooledPtr<Component> component) {
    component->owner_ = this;
    engine_.NoteHierarchyChanged(*this);
    component->activeAndEnabled_ = component->enabled_ && !destroyed_ && activeInHierarchy_;
    lackedHooks_ &= component->unusedHooks_;
    // Taken before the move below empties the pointer.
    Component& ref = *component;
    // Most objects carry a few components: room for four at once rather than growth by one.
    if (components_.capacity() == 0) components_.reserve(4);
    components_.push_back(std::move(component));
    engine_.OnComponentAttached(ref);
}

void GameObject::LearnLackedHooks() {
    // Starts from all bits, so an object without components lacks every hook.
    uint16_t lacked = Component::kAllHooks;
    for (const auto& c : components_) lacked &= c->unusedHooks_;
    lackedHooks_ = lacked;
}

}  // namespace engine

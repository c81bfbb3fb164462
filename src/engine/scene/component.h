// Base of every behaviour attached to a game object.
//
// The engine calls the hooks below in the frame order written down in engine.h. A component
// never calls its own hooks; they are protected and only the engine and its subsystems
// (physics contacts, interface routing) invoke them.
#pragma once

#include "engine/core/handle.h"

namespace engine {

class Engine;
class GameObject;
class Transform;
class Collider2D;
struct Collision2D;

class Component {
public:
    virtual ~Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const;
    Engine& engine() const;
    ObjectHandle Handle() const;

    bool Enabled() const { return enabled_; }
    // Enabling or disabling calls OnEnable / OnDisable when the object is active.
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;
    bool HasStarted() const { return started_; }

protected:
    Component() = default;

    // Once, when the object is created (after the whole template is built) or first activated.
    virtual void Awake() {}
    // Once, before the first frame in which the component is active and enabled.
    virtual void Start() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    // Every physics step, before the world is stepped.
    virtual void FixedUpdate() {}
    virtual void Update() {}
    // After every Update, tween and routine of the frame.
    virtual void LateUpdate() {}
    // When the object is destroyed (end of the frame in which Destroy was called).
    virtual void OnDestroy() {}

    // Contact notifications, dispatched after the physics step that produced them.
    virtual void OnCollisionEnter2D(const Collision2D&) {}
    virtual void OnCollisionStay2D(const Collision2D&) {}
    virtual void OnCollisionExit2D(const Collision2D&) {}
    virtual void OnTriggerEnter2D(Collider2D&) {}
    virtual void OnTriggerStay2D(Collider2D&) {}
    virtual void OnTriggerExit2D(Collider2D&) {}

private:
    friend class Engine;
    friend class GameObject;
    friend class PhysicsWorld;

    GameObject* owner_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool startQueued_ = false;
    bool enabledCalled_ = false;  // OnEnable ran without a matching OnDisable yet
};

}  // namespace engine

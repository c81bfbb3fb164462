// Base of every behaviour attached to a game object.
//
// The engine calls the hooks below in the frame order written down in engine.h. A component
// never calls its own hooks; they are protected and only the engine and its subsystems
// (physics contacts, interface routing) invoke them. The per-frame and per-step hooks
// (FixedUpdate, Update, LateUpdate) and the contact notifications are private here and may
// still be overridden: their base versions are never called by an override, so when one runs
// the class has no such hook, and the engine (or the physics world) leaves the component out
// of that hook from then on.
#pragma once

#include <atomic>
#include <cstdint>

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
    // Enabled, on an object active in the hierarchy and not destroyed. Kept up to date by the
    // object, as every per-frame pass asks it of every component.
    bool IsActiveAndEnabled() const { return activeAndEnabled_; }
    bool HasStarted() const { return started_; }

    // A component idle most of the time (a flash not flashing, a shake not shaking) may leave
    // the frame passes (FixedUpdate, Update, LateUpdate) until something wakes it, so an idle
    // frame costs it nothing. Woken, it comes back at its own place in the pass order: woken
    // during a pass, it runs in that pass when its place is still ahead, as a component that
    // polled its state every frame would. Whatever changes its state must wake it. Both may be
    // called from Awake on.
    void Rest();
    void Wake();
    bool Resting() const { return resting_; }

protected:
    Component() = default;

    // Once, when the object is created (after the whole template is built) or first activated.
    virtual void Awake() {}
    // Once, before the first frame in which the component is active and enabled.
    virtual void Start() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    // When the object is destroyed (end of the frame in which Destroy was called).
    virtual void OnDestroy() {}

private:
    friend class Engine;
    friend class GameObject;
    friend class PhysicsWorld;

    // Every physics step, before the world is stepped.
    virtual void FixedUpdate() { NoteUnused(kFixedUpdateHook); }
    virtual void Update() { NoteUnused(kUpdateHook); }
    // After every Update, tween and routine of the frame.
    virtual void LateUpdate() { NoteUnused(kLateUpdateHook); }

    // Contact notifications, dispatched after the physics step that produced them.
    virtual void OnCollisionEnter2D(const Collision2D&) { NoteUnused(kCollisionEnterHook); }
    virtual void OnCollisionStay2D(const Collision2D&) { NoteUnused(kCollisionStayHook); }
    virtual void OnCollisionExit2D(const Collision2D&) { NoteUnused(kCollisionExitHook); }
    virtual void OnTriggerEnter2D(Collider2D&) { NoteUnused(kTriggerEnterHook); }
    virtual void OnTriggerStay2D(Collider2D&) { NoteUnused(kTriggerStayHook); }
    virtual void OnTriggerExit2D(Collider2D&) { NoteUnused(kTriggerExitHook); }

    static constexpr uint16_t kFixedUpdateHook = 1, kUpdateHook = 2, kLateUpdateHook = 4;
    static constexpr uint16_t kCollisionEnterHook = 8, kCollisionStayHook = 16, kCollisionExitHook = 32,
                              kTriggerEnterHook = 64, kTriggerStayHook = 128, kTriggerExitHook = 256;
    static constexpr uint16_t kAllHooks = 511;

    // A base hook ran: the component's class has no such hook. Learnt for the class too, so its
    // later components start out knowing it: only AddComponent makes components, as their own
    // class, and a class cannot call these private base versions, so what one component of a
    // class shows holds for all of them and never changes. Learnt for the object as well
    // (GameObject::lackedHooks_).
    void NoteUnused(uint16_t hook);
    // Where the hooks every component of class T lacks are learnt (atomic: engines of test
    // threads may learn at once).
    template <class T>
    static std::atomic<uint16_t>& UnusedHooksOfClass() {
        static std::atomic<uint16_t> learnt{0};
        return learnt;
    }

    GameObject* owner_ = nullptr;
    std::atomic<uint16_t>* classUnusedHooks_ = nullptr;  // UnusedHooksOfClass of its class
    bool enabled_ = true;
    bool activeAndEnabled_ = false;
    bool awoken_ = false;
    bool started_ = false;
    bool startQueued_ = false;
    bool enabledCalled_ = false;  // OnEnable ran without a matching OnDisable yet
    uint16_t unusedHooks_ = 0;    // the hooks above whose base version ran
    uint16_t joinedLists_ = 0;    // the frame hooks whose engine list it was put in
    bool removed_ = false;        // its object is being torn down
    bool resting_ = false;        // out of the frame lists until woken (see Rest)
    uint32_t index_ = 0;          // place in the engine's list of every component
};

}  // namespace engine

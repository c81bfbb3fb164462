// The runtime: owns every game object, the scenes, the clock and the per-frame subsystems,
// and runs the frame.
//
// Frame order (Frame()), enforced here and nowhere else:
//   1. the clock advances (unscaled time clamped, scaled = unscaled × time scale, or 0 while
//      the clock is frozen)
//   2. queued input is applied; ad-network notifications are delivered; FrameStage::Input hooks
//   3. Start() of every component waiting for its first run
//      (objects created during a frame first run at the start of the next one)
//   4. physics: for each fixed step due on the scaled clock, FixedUpdate() on every component,
//      then the world step, then that step's contact and trigger notifications; what is
//      left of the frame's time sets how far drawing blends bodies towards their last step
//   5. FrameStage::PreUpdate hooks (interface pointer routing)
//   6. Update()
//   7. tweens and delayed calls, then routines
//   8. LateUpdate()   (the match camera runs here, after everything that moves fighters)
//   9. FrameStage::PostUpdate hooks (particles, audio bookkeeping)
//  10. objects whose delayed destruction is due are destroyed; then everything destroyed
//      during the frame is torn down (OnDestroy, tweens and routines cancelled)
//  11. a requested scene load replaces the loaded scenes
// Drawing happens after Frame() returns, by whoever owns the backend.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <memory_resource>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/time.h"
#include "engine/scene/component_cast.h"
#include "engine/scene/game_object.h"
#include "engine/scene/pooled.h"
#include "engine/scene/recycling_memory.h"

namespace engine {

class Input;
class TweenManager;
class RoutineScheduler;
class PhysicsWorld;
struct Services;

// An object template: a plain function that builds a fresh object tree under `root`.
struct Template {
    InternedName name;
    std::function<void(GameObject& root)> build;
    explicit operator bool() const { return static_cast<bool>(build); }
};

using SceneBuilder = std::function<void(Engine&)>;

enum class FrameStage { Input, PreUpdate, PostUpdate };

// Holds frames back and fixes their length while set, as a lockstep match that started during
// the run needs: the frame loop asks it before every frame.
class FrameGate {
public:
    virtual ~FrameGate() = default;
    // False holds the game back for this frame (it is still drawn). May clear the gate.
    virtual bool StepAllowed() = 0;
    // The frame time every gated frame gets, in the background too.
    virtual float FrameTime() const = 0;
};

// Optional per-engine service, created on first use with a constructor taking Engine&.
class Subsystem {
public:
    virtual ~Subsystem() = default;
};

class Engine {
public:
    explicit Engine(Services& services);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The engine of this process's game loop: the one most recently constructed and not yet
    // destroyed. Static game holders (singletons, the event bus users) reach objects through it.
    static Engine* Current() { return current_; }
    // The live engine with this serial (the one a handle names), or null once it is gone. Every
    // Ref asks this on every read, and the answer is nearly always the current engine.
    static Engine* WithSerial(uint32_t serial) {
        return current_ && current_->serial_ == serial ? current_ : OtherWithSerial(serial);
    }
    uint32_t Serial() const { return serial_; }

    Time& time() { return time_; }
    const Time& time() const { return time_; }
    Input& input() { return *input_; }
    TweenManager& tweens() { return *tweens_; }
    RoutineScheduler& routines() { return *routines_; }
    PhysicsWorld& physics() { return *physics_; }
    Services& services() { return services_; }
    // Where the engine's objects, components and their lists live (see pooled.h). Lives as
    // long as the engine; single-threaded, like everything the objects do.
    std::pmr::memory_resource& Memory() { return *memory_; }

    // --- objects ---
    GameObject& CreateObject(InternedName name = "GameObject", Transform* parent = nullptr);
    // Builds a template at a world position (under a parent when given). Every component of
    // the new tree is woken only after the whole tree is built.
    GameObject& Instantiate(const Template& tmpl, Vec3 position, Transform* parent = nullptr);
    GameObject& Instantiate(const Template& tmpl, Transform& parent);  // at the parent's origin
    // Marks the object and its children for destruction at the end of the frame (or, with a
    // delay, after that many seconds of scaled time).
    void Destroy(GameObject& object, float delaySeconds = 0);
    void Destroy(ObjectHandle handle, float delaySeconds = 0);
    // The object (a root) and its children survive scene loads.
    void DontDestroyOnLoad(GameObject& object);
    // Null for a handle whose object is gone or marked for destruction.
    GameObject* Resolve(ObjectHandle handle) const;
    bool IsAlive(ObjectHandle handle) const;

    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const;
    // The same into `found`, emptied first: a list refreshed now and then keeps its storage.
    template <class T>
    void FindObjectsOfType(std::vector<T*>& found, bool includeInactive = false) const;
    GameObject* FindObject(std::string_view name) const;
    GameObject* FindWithTag(std::string_view tag) const;
    int ObjectCount() const { return liveObjects_; }
    // Changes whenever what a walk of the object trees sees can change: objects created,
    // destroyed, activated, re-parented or reordered, components added or enabled, graphics
    // made pointer targets or not. Caches of a tree (the interface's pointer targets) compare
    // it instead of walking every frame.
    uint64_t HierarchyVersion() const { return hierarchyVersion_; }
    // The HierarchyVersion of the last change to the tree that holds `object` (moving an object
    // between trees changes both). A cache of a few trees takes the largest of theirs and is
    // left alone by the shots and effects that come and go elsewhere.
    uint64_t TreeVersion(const GameObject& object) const;
    // Called by the objects on every change of the kind above, with the object it happened to.
    void NoteHierarchyChanged(GameObject& changed);

    // --- scenes ---
    void RegisterScene(std::string name, SceneBuilder builder);
    bool HasScene(std::string_view name) const;
    // The registered scene names, sorted.
    std::vector<std::string> SceneNames() const;
    // Replaces the loaded scenes at the end of the frame; an unknown name logs and loads nothing.
    void LoadScene(std::string name);
    const std::string& ActiveSceneName() const { return activeScene_; }
    // Counts scene loads (a reload of the same scene too).
    int SceneLoads() const { return sceneSerial_; }
    // Loads a scene immediately (between frames only: at start-up and in tests).
    void LoadSceneImmediately(std::string name);

    // --- the frame ---
    void Frame(float unscaledDeltaSeconds);
    // Returns an id for RemoveStageHook. Hooks run in the order they were added.
    int AddStageHook(FrameStage stage, std::function<void()> hook);
    // The hook is not called again, even later in the stage that is running.
    void RemoveStageHook(int id);
    // Set: the loop asks `gate` before each frame (null clears it). The next frame starts the
    // fixed physics steps afresh and, when it holds no bodies, the physics world too, so
    // devices gated together from here step alike whatever each did before.
    void SetFrameGate(FrameGate* gate);
    FrameGate* Gate() const { return gate_; }
    void RequestQuit() { quitRequested_ = true; }
    bool QuitRequested() const { return quitRequested_; }
    bool InFrame() const { return inFrame_; }
    // Scaled time not yet stepped by physics. It carries across scene loads, so a re-run of a
    // stretch that began at a load starts from the value the stretch started with.
    double PhysicsAccumulator() const { return physicsAccumulator_; }
    void SetPhysicsAccumulator(double seconds) { physicsAccumulator_ = seconds; }

    template <class T>
    T& GetSubsystem();
    template <class T>
    T* FindSubsystem() const;

    // All live components in creation order (for subsystems that draw or route input).
    const std::vector<Component*>& AllComponents() const {
        SweepComponents();
        return components_;
    }

private:
    friend class GameObject;
    friend class Component;

    struct Slot {
        PooledPtr<GameObject> object;
        uint32_t generation = 1;
    };
    struct DelayedDestroy {
        ObjectHandle handle;
        double atTime;
    };

    GameObject& NewObject(InternedName name, Transform* parent);
    void OnComponentAttached(Component& c);
    void WakeComponent(Component& c);
    void EnableComponent(Component& c);
    void DisableComponent(Component& c);
    void RestComponent(Component& c);
    void WakeRested(Component& c);
    void OnActivated(GameObject& object);
    void OnDeactivated(GameObject& object);
    void MarkDestroyed(GameObject& object);
    void RunStarts();
    void RunFixedSteps();
    // The started components that may have one frame hook, by attach order. Beside them, in
    // a list of their own, is each one's place in components_ (renumbered with it), so a
    // component's place is found by a binary search and left by emptying it, with no fetch of
    // any other component: a shot's end would otherwise look at every entry after it, and the
    // shots that end are mostly the oldest. The frame passes walk only the components, as
    // compact as ever. Emptied places are swept out once they are many. A resting component
    // leaves its place empty; woken, it fills it again, or is put back by index once swept.
    struct FrameList {
        explicit FrameList(uint16_t hookBit) : hook(hookBit) {}
        void Join(Component& c);
        void Leave(const Component& c);
        void SweepIfSparse();
        // Drops the emptied places, and with `lackingHook` the components known to lack it.
        void Compact(bool lackingHook);
        std::vector<Component*> components;  // null once it left
        std::vector<uint32_t> indices;       // each one's index_, in step with `components`
        size_t vacant = 0;                   // emptied places
        const uint16_t hook;                 // the Component hook bit of the list
        // Moves whenever entries shift (an insertion or a sweep), so a pass that ran a hook
        // finds its place again.
        uint64_t shifts = 0;
    };
    // Puts a component that starts now into the frame hook lists.
    void JoinFrameHooks(Component& c);
    std::array<FrameList*, 3> FrameLists() const { return {&fixedUpdaters_, &updaters_, &lateUpdaters_}; }
    // Calls the list's hook on every started, active and enabled component that has one, in
    // creation order; the list loses those found to have none.
    void ForEachRunnable(FrameList& list, void (Component::*hook)());
    void FlushDestroyed();
    void SweepComponents() const;
    void ApplySceneLoad();
    void RunStage(FrameStage stage);
    void PumpServices();
    void EndBuild();

    Services& services_;
    // First: everything below may hold memory from them. Under the address sanitizer the
    // objects take the heap itself, so a use after destruction is still caught.
    // Objects, components, their lists and particle storage: blocks up to RecyclingMemory's
    // largest; anything larger goes to the heap as usual.
    RecyclingMemory pool_;
    std::pmr::memory_resource* memory_;
    Time time_;
    std::unique_ptr<Input> input_;
    std::unique_ptr<TweenManager> tweens_;
    std::unique_ptr<RoutineScheduler> routines_;
    std::unique_ptr<PhysicsWorld> physics_;

    const uint32_t serial_;  // unique for the process's lifetime: handles carry it
    // By slot: the generation of its object while that lives and is not marked destroyed, else
    // 0. Set by NewObject and MarkDestroyed; what IsAlive and the tweens' owner checks read.
    // Beside the serial, so a liveness check touches no slot and no object.
    std::vector<uint32_t> liveGenerations_;
    ObjectLiveness Liveness() const { return {liveGenerations_, serial_}; }
    std::vector<Slot> slots_;
    std::vector<uint32_t> freeSlots_;
    int liveObjects_ = 0;
    uint64_t hierarchyVersion_ = 0;
    // In creation order; the place of a destroyed component is left null (each knows its
    // index) and swept out once such places are many, so a death costs no walk of the list.
    mutable std::vector<Component*> components_;
    mutable size_t removedComponents_ = 0;
    // Components that may have FixedUpdate, Update, LateUpdate: every per-frame pass walks
    // only these, not the many renderers and colliders that have none. Renumbered along with
    // components_ when that is swept (which may happen in a const look at it).
    mutable FrameList fixedUpdaters_{Component::kFixedUpdateHook}, updaters_{Component::kUpdateHook},
        lateUpdaters_{Component::kLateUpdateHook};
    std::vector<Component*> pendingStart_;
    std::vector<Component*> startingNow_;
    PooledVector<Component*> pendingAwake_{PoolAllocator<Component*>(*memory_)};
    std::vector<PooledVector<Component*>> spareWakeLists_;  // emptied, with their room (see EndBuild)
    int buildDepth_ = 0;
    std::vector<GameObject*> destroyQueue_;
    std::vector<GameObject*> destroyBatch_;
    std::vector<DelayedDestroy> delayedDestroys_;

    std::unordered_map<std::string, SceneBuilder> scenes_;
    std::string activeScene_;
    std::string pendingScene_;
    bool sceneLoadPending_ = false;
    int sceneSerial_ = 1;  // 0 is the scene of objects kept across loads

    double physicsAccumulator_ = 0;
    struct StageHook {
        int id;
        std::function<void()> call;   // empty once removed
        bool removeOnReturn = false;  // removed while it ran
    };
    // Held in place, a stage's hooks lie side by side: one heap block apiece missed the cache at
    // every call of every frame. A list must not grow under the hook that is running, so hooks
    // added meanwhile wait in `addedWhileRunning_` until it returns (in time to run later in the
    // same stage, as any hook added during a stage does).
    std::vector<StageHook> stageHooks_[3];
    std::vector<std::pair<FrameStage, StageHook>> addedWhileRunning_;
    bool hooksRemoved_ = false;  // some list holds removed hooks
    StageHook* runningHook_ = nullptr;
    void AdoptAddedHooks();
    int nextHookId_ = 1;
    FrameGate* gate_ = nullptr;
    bool gateFresh_ = false;  // the next frame is the gate's first
    // Each type looked up (subsystems, FindObjectOfType) is numbered on its first use, alike
    // for every engine, and what is kept for it sits at its number: looked up many times a
    // frame, a look-up is then one load, with no hashing.
    static size_t NewTypeIndex();
    template <class T>
    static size_t TypeIndex() {
        static const size_t index = NewTypeIndex();
        return index;
    }
    std::vector<std::unique_ptr<Subsystem>> subsystems_;
    std::vector<size_t> subsystemsMade_;  // their indices in the order they were made
    struct FoundObject {
        uint64_t version = ~uint64_t{0};  // the HierarchyVersion it was found at
        void* found = nullptr;            // the T*
    };
    mutable std::vector<FoundObject> kept_[2];  // by type; active objects only, and all
    FoundObject& KeptFind(size_t typeIndex, bool includeInactive) const;
    bool quitRequested_ = false;
    bool inFrame_ = false;
    Engine* previousCurrent_ = nullptr;
    static inline Engine* current_ = nullptr;
    static Engine* OtherWithSerial(uint32_t serial);
};

template <class T>
T* Engine::FindObjectOfType(bool includeInactive) const {
    // The answer stands while the trees are unchanged (see HierarchyVersion): the game asks
    // some of these every frame, and a walk casts every component.
    FoundObject& kept = KeptFind(TypeIndex<T>(), includeInactive);
    if (kept.version == hierarchyVersion_) return static_cast<T*>(kept.found);
    T* found = nullptr;
    for (Component* c : components_) {
        if (!c) continue;
        GameObject& o = c->gameObject();
        if (o.IsDestroyed() || (!includeInactive && !o.ActiveInHierarchy())) continue;
        if ((found = ComponentAs<T>(c))) break;
    }
    kept = {hierarchyVersion_, found};
    return found;
}

template <class T>
std::vector<T*> Engine::FindObjectsOfType(bool includeInactive) const {
    std::vector<T*> found;
    FindObjectsOfType(found, includeInactive);
    return found;
}

template <class T>
void Engine::FindObjectsOfType(std::vector<T*>& found, bool includeInactive) const {
    found.clear();
    for (Component* c : components_) {
        if (!c) continue;
        GameObject& o = c->gameObject();
        if (o.IsDestroyed() || (!includeInactive && !o.ActiveInHierarchy())) continue;
        if (auto* t = ComponentAs<T>(c)) found.push_back(t);
    }
}

// Inline: every handle, reference and tween asks it, many times a frame.
inline bool Engine::IsAlive(ObjectHandle handle) const { return !handle.IsNull() && Liveness().Alive(handle); }

inline GameObject* Engine::Resolve(ObjectHandle handle) const {
    return IsAlive(handle) ? slots_[handle.index].object.get() : nullptr;
}

template <class T>
T& Engine::GetSubsystem() {
    const size_t index = TypeIndex<T>();
    if (index >= subsystems_.size() || !subsystems_[index]) {
        auto made = std::make_unique<T>(*this);  // may make other subsystems first
        if (index >= subsystems_.size()) subsystems_.resize(index + 1);
        subsystems_[index] = std::move(made);
        subsystemsMade_.push_back(index);
    }
    return static_cast<T&>(*subsystems_[index]);
}

template <class T>
T* Engine::FindSubsystem() const {
    const size_t index = TypeIndex<T>();
    return index < subsystems_.size() ? static_cast<T*>(subsystems_[index].get()) : nullptr;
}

// A reference to a component on another object that turns null when that object goes.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(T* component)  // NOLINT: implicit on purpose, like assigning a pointer
        : handle_(component ? component->Handle() : ObjectHandle{}), ptr_(component) {}
    // Looks the engine up by the handle's serial: the one the component lived in may be gone.
    T* Get() const {
        const Engine* engine = handle_.IsNull() ? nullptr : Engine::WithSerial(handle_.engine);
        return engine && engine->IsAlive(handle_) ? ptr_ : nullptr;
    }
    T* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    ObjectHandle Handle() const { return handle_; }

private:
    ObjectHandle handle_;
    T* ptr_ = nullptr;
};

}  // namespace engine

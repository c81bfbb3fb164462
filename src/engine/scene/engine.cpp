#include "engine/scene/engine.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <utility>

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/physics/physics_world.h"
#include "engine/routine/routine_scheduler.h"
#include "engine/services/services.h"
#include "engine/tween/tween.h"

namespace engine {
namespace {

// Every engine alive now (usually one; tests nest a few), and the serial the next one takes.
std::vector<Engine*> g_live;
uint32_t g_nextSerial = 1;
// More steps than this in one frame means the game cannot keep up; the rest is dropped so a
// slow frame never snowballs into slower ones.
constexpr int kMaxPhysicsStepsPerFrame = 64;

InternedName NameOf(const Template& tmpl) {
    static const InternedName kUnnamed("GameObject");
    return tmpl.name.empty() ? kUnnamed : tmpl.name;
}
// The address sanitizer sees inside heap blocks only: under it, objects are not recycled.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kRecycleObjects = false;
#else
constexpr bool kRecycleObjects = true;
#endif

}  // namespace

size_t Engine::NewTypeIndex() {
    static std::atomic<size_t> count{0};  // engines of test threads may number types at once
    return count++;
}

Engine* Engine::OtherWithSerial(uint32_t serial) {
    for (Engine* e : g_live)
        if (e->serial_ == serial) return e;
    return nullptr;
}

Engine::Engine(Services& services)
    : services_(services),
      memory_(kRecycleObjects ? static_cast<std::pmr::memory_resource*>(&pool_) : std::pmr::new_delete_resource()),
      input_(std::make_unique<Input>()),
      physics_(std::make_unique<PhysicsWorld>(*this)),
      serial_(g_nextSerial++),
      previousCurrent_(current_) {
    tweens_ = std::make_unique<TweenManager>(Liveness());
    routines_ = std::make_unique<RoutineScheduler>(Liveness());
    current_ = this;
    g_live.push_back(this);
    slots_.reserve(256);
    liveGenerations_.reserve(256);
    components_.reserve(1024);
    // Room for a crowded fight's running components, so the frames that start shots and
    // effects do not grow the frame lists; a bigger crowd grows them once.
    constexpr size_t kRunningReserved = 256;
    for (FrameList* list : FrameLists()) {
        list->components.reserve(kRunningReserved);
        list->indices.reserve(kRunningReserved);
    }
    for (auto* list : {&pendingStart_, &startingNow_}) list->reserve(kRunningReserved);
}

Engine::~Engine() {
    for (Slot& slot : slots_)
        if (slot.object && !slot.object->IsDestroyed() && !slot.object->transform().Parent())
            MarkDestroyed(*slot.object);
    FlushDestroyed();
    routines_->StopAll();
    tweens_->KillAll();
    // Newest first: one made by another's constructor may be held by it.
    for (auto it = subsystemsMade_.rbegin(); it != subsystemsMade_.rend(); ++it) subsystems_[*it].reset();
    physics_.reset();
    // Engines may end in any order: whoever would have fallen back to this one falls back to
    // the one before it, so the current engine is never one that has ended.
    if (current_ == this) current_ = previousCurrent_;
    for (Engine* other : g_live)
        if (other->previousCurrent_ == this) other->previousCurrent_ = previousCurrent_;
    std::erase(g_live, this);
}

// ---------------------------------------------------------------- objects

GameObject& Engine::NewObject(InternedName name, Transform* parent) {
    uint32_t index;
    if (!freeSlots_.empty()) {
        index = freeSlots_.back();
        freeSlots_.pop_back();
    } else {
        index = static_cast<uint32_t>(slots_.size());
        slots_.emplace_back();
        liveGenerations_.emplace_back();
    }
    Slot& slot = slots_[index];
    int sceneId = parent ? parent->gameObject().SceneId() : sceneSerial_;
    slot.object = MakePooled<GameObject>(*memory_, *this, name, ObjectHandle{index, slot.generation, serial_}, sceneId);
    liveGenerations_[index] = slot.generation;
    ++liveObjects_;
    NoteHierarchyChanged(*slot.object);
    GameObject& object = *slot.object;
    if (parent) object.transform().SetParent(parent, false);
    return object;
}

GameObject& Engine::CreateObject(InternedName name, Transform* parent) { return NewObject(name, parent); }

GameObject& Engine::Instantiate(const Template& tmpl, Vec3 position, Transform* parent) {
    ++buildDepth_;
    GameObject& root = NewObject(NameOf(tmpl), parent);
    root.transform().SetPosition(position);
    if (tmpl.build) tmpl.build(root);
    EndBuild();
    return root;
}

GameObject& Engine::Instantiate(const Template& tmpl, Transform& parent) {
    ++buildDepth_;
    GameObject& root = NewObject(NameOf(tmpl), &parent);
    if (tmpl.build) tmpl.build(root);
    EndBuild();
    return root;
}

void Engine::EndBuild() {
    if (--buildDepth_ > 0) return;
    // Waking may build further templates, which queue their own components; take the list,
    // leaving an emptied one in its place. The lists are kept and used again: every shot and
    // effect is a build, and a new list would grow afresh each time.
    PooledVector<Component*> toWake{PoolAllocator<Component*>(*memory_)};
    if (!spareWakeLists_.empty()) {
        toWake = std::move(spareWakeLists_.back());
        spareWakeLists_.pop_back();
    }
    toWake.swap(pendingAwake_);
    for (Component* c : toWake)
        if (!c->gameObject().IsDestroyed() && c->gameObject().ActiveInHierarchy()) WakeComponent(*c);
    toWake.clear();
    spareWakeLists_.push_back(std::move(toWake));
}

Engine::FoundObject& Engine::KeptFind(size_t typeIndex, bool includeInactive) const {
    std::vector<FoundObject>& kept = kept_[includeInactive ? 1 : 0];
    if (typeIndex >= kept.size()) kept.resize(typeIndex + 1);
    return kept[typeIndex];
}

// Scans in slot order, and freed slots are reused, so among objects of the same name the one
// returned need not be the oldest.
GameObject* Engine::FindObject(std::string_view name) const {
    for (const Slot& slot : slots_)
        if (slot.object && !slot.object->IsDestroyed() && slot.object->ActiveInHierarchy() &&
            slot.object->Name() == name)
            return slot.object.get();
    return nullptr;
}

GameObject* Engine::FindWithTag(std::string_view tag) const {
    for (const Slot& slot : slots_)
        if (slot.object && !slot.object->IsDestroyed() && slot.object->ActiveInHierarchy() &&
            slot.object->CompareTag(tag))
            return slot.object.get();
    return nullptr;
}

uint64_t Engine::TreeVersion(const GameObject& object) const {
    const Transform* t = &object.transform();
    while (t->Parent()) t = t->Parent();
    return t->gameObject().treeVersion_;
}

void Engine::NoteHierarchyChanged(GameObject& changed) {
    changed.transform().Root().gameObject().treeVersion_ = ++hierarchyVersion_;
}

void Engine::DontDestroyOnLoad(GameObject& object) {
    // The whole tree is marked from its root, because ApplySceneLoad decides by the root alone
    // whether a tree stays.
    GameObject& root = object.transform().Root().gameObject();
    std::vector<Transform*> stack{&root.transform()};
    while (!stack.empty()) {
        Transform* t = stack.back();
        stack.pop_back();
        t->gameObject().sceneId_ = 0;
        for (Transform* child : t->Children()) stack.push_back(child);
    }
}

void Engine::Destroy(GameObject& object, float delaySeconds) {
    if (delaySeconds > 0) {
        // A handle is stored rather than a pointer, so an object that has gone by other means
        // before its time simply fails to resolve.
        delayedDestroys_.push_back({object.Handle(), time_.Now() + delaySeconds});
        return;
    }
    MarkDestroyed(object);
}

void Engine::Destroy(ObjectHandle handle, float delaySeconds) {
    if (GameObject* object = Resolve(handle)) Destroy(*object, delaySeconds);
}

void Engine::MarkDestroyed(GameObject& object) {
    if (object.destroyed_) return;
    object.destroyed_ = true;
    liveGenerations_[object.Handle().index] = 0;
    NoteHierarchyChanged(object);
    object.RefreshComponents();
    destroyQueue_.push_back(&object);
    for (Transform* child : object.transform().Children()) MarkDestroyed(child->gameObject());
}

void Engine::FlushDestroyed() {
    std::vector<GameObject*>& batch = destroyBatch_;
    while (!destroyQueue_.empty()) {
        batch.swap(destroyQueue_);
        for (GameObject* object : batch) {
            object->tornDown_ = true;
            for (auto& c : object->components_) {
                if (c->enabledCalled_) {
                    c->enabledCalled_ = false;
                    c->OnDisable();
                }
                if (c->awoken_) c->OnDestroy();
            }
            tweens_->KillByOwner(object->Handle());
            routines_->StopByOwner(object->Handle());
        }
        for (GameObject* object : batch) {
            for (auto& c : object->components_) {
                c->removed_ = true;
                components_[c->index_] = nullptr;
                ++removedComponents_;
                if (c->joinedLists_)
                    for (FrameList* frameList : FrameLists())
                        if (c->joinedLists_ & frameList->hook) frameList->Leave(*c);
            }
        }
        for (FrameList* frameList : FrameLists()) frameList->SweepIfSparse();
        auto dead = [](const Component* c) { return c->removed_; };
        if (removedComponents_ > 64 && removedComponents_ * 2 > components_.size()) SweepComponents();
        std::erase_if(pendingStart_, dead);
        std::erase_if(pendingAwake_, dead);
        // A child torn down along with its parent need not leave it: both are freed below, and
        // nothing runs in between. One whose parent stays (or goes only in a later batch, whose
        // teardown may still walk its children) leaves it now.
        for (GameObject* object : batch) {
            const Transform* parent = object->transform().Parent();
            if (parent && !parent->gameObject().tornDown_) object->transform().SetParent(nullptr, false);
        }
        for (GameObject* object : batch) {
            const uint32_t index = object->Handle().index;  // read before the object is freed
            Slot& slot = slots_[index];
            slot.object.reset();
            if (++slot.generation == 0) slot.generation = 1;
            freeSlots_.push_back(index);
            --liveObjects_;
        }
        batch.clear();
    }
}

// ---------------------------------------------------------------- component lifecycle

void Engine::SweepComponents() const {
    if (removedComponents_ == 0) return;
    std::erase(components_, nullptr);
    for (size_t i = 0; i < components_.size(); ++i) components_[i]->index_ = static_cast<uint32_t>(i);
    removedComponents_ = 0;
    for (FrameList* list : FrameLists()) {
        list->Compact(false);
        for (size_t i = 0; i < list->components.size(); ++i) list->indices[i] = list->components[i]->index_;
    }
}

void Engine::OnComponentAttached(Component& c) {
    c.index_ = static_cast<uint32_t>(components_.size());
    components_.push_back(&c);
    if (buildDepth_ > 0) {
        pendingAwake_.push_back(&c);
        return;
    }
    if (c.gameObject().ActiveInHierarchy()) WakeComponent(c);
}

void Engine::WakeComponent(Component& c) {
    if (c.awoken_) return;
    // Set before Awake, so that activity inside the hook cannot wake the component a second time.
    c.awoken_ = true;
    c.Awake();
    // Goes through the full check, as Awake may have disabled the component or destroyed its
    // object.
    EnableComponent(c);
}

void Engine::EnableComponent(Component& c) {
    GameObject& object = c.gameObject();
    if (object.IsDestroyed() || !object.ActiveInHierarchy() || !c.enabled_) return;
    if (!c.awoken_) {
        // A component attached during a running build is already in pendingAwake_ and must not
        // wake ahead of the rest.
        if (buildDepth_ == 0) WakeComponent(c);
        return;
    }
    if (c.enabledCalled_) return;
    c.enabledCalled_ = true;
    c.OnEnable();
    // startQueued_ prevents a second entry when the component is switched off and on before its
    // Start; started_ prevents a second Start later.
    if (!c.started_ && !c.startQueued_) {
        c.startQueued_ = true;
        pendingStart_.push_back(&c);
    }
}

void Engine::DisableComponent(Component& c) {
    if (!c.enabledCalled_) return;
    c.enabledCalled_ = false;
    c.OnDisable();
}

namespace {
// The given object is visited without a check, but a child switched off by its own flag is passed
// over with its subtree: it was inactive before the change and remains so.
template <class Fn>
void ForEachActiveInSubtree(GameObject& object, Fn&& fn) {
    fn(object);
    for (Transform* child : object.transform().Children())
        if (child->gameObject().ActiveSelf()) ForEachActiveInSubtree(child->gameObject(), fn);
}
}  // namespace

void Engine::OnActivated(GameObject& object) {
    ForEachActiveInSubtree(object, [this](GameObject& o) {
        // Indexed because OnEnable may attach further components to this object.
        for (size_t i = 0; i < o.components_.size(); ++i) EnableComponent(*o.components_[i]);
    });
}

void Engine::OnDeactivated(GameObject& object) {
    ForEachActiveInSubtree(object, [this](GameObject& o) {
        for (size_t i = 0; i < o.components_.size(); ++i) DisableComponent(*o.components_[i]);
    });
}

// ---------------------------------------------------------------- scenes

void Engine::RegisterScene(std::string name, SceneBuilder builder) { scenes_[std::move(name)] = std::move(builder); }

bool Engine::HasScene(std::string_view name) const { return scenes_.find(std::string(name)) != scenes_.end(); }

std::vector<std::string> Engine::SceneNames() const {
    std::vector<std::string> names;
    names.reserve(scenes_.size());
    for (const auto& entry : scenes_) names.push_back(entry.first);
    std::sort(names.begin(), names.end());
    return names;
}

void Engine::LoadScene(std::string name) {
    if (!HasScene(name)) {
        log::Error("scene not registered: " + name);
        return;
    }
    // Only the request is kept, and a later one replaces it. An unregistered name has returned
    // above and leaves an earlier request standing.
    pendingScene_ = std::move(name);
    sceneLoadPending_ = true;
}

void Engine::LoadSceneImmediately(std::string name) {
    LoadScene(std::move(name));
    ApplySceneLoad();
}

void Engine::ApplySceneLoad() {
    if (!sceneLoadPending_) return;
    // Cleared before the builder runs, so a LoadScene made by it stays pending for the end of the
    // next frame.
    sceneLoadPending_ = false;
    for (Slot& slot : slots_) {
        GameObject* o = slot.object.get();
        if (o && !o->IsDestroyed() && o->SceneId() != 0 && !o->transform().Parent()) MarkDestroyed(*o);
    }
    FlushDestroyed();
    activeScene_ = pendingScene_;
    ++sceneSerial_;
    const SceneBuilder& builder = scenes_.at(activeScene_);
    ++buildDepth_;
    builder(*this);
    EndBuild();
}

// ---------------------------------------------------------------- the frame

int Engine::AddStageHook(FrameStage stage, std::function<void()> hook) {
    const int id = nextHookId_++;
    if (runningHook_) addedWhileRunning_.push_back({stage, {id, std::move(hook)}});
    else stageHooks_[static_cast<int>(stage)].push_back({id, std::move(hook)});
    return id;
}

void Engine::AdoptAddedHooks() {
    for (auto& [stage, hook] : addedWhileRunning_) stageHooks_[static_cast<int>(stage)].push_back(std::move(hook));
    addedWhileRunning_.clear();
}

void Engine::RemoveStageHook(int id) {
    // Emptied, not erased: the stage running now may be looping over this list.
    for (auto& hooks : stageHooks_)
        for (StageHook& hook : hooks)
            if (hook.id == id && hook.call) {
                // The hook running now goes once it returns.
                if (&hook == runningHook_) hook.removeOnReturn = true;
                else hook.call = nullptr;
                hooksRemoved_ = true;
            }
    std::erase_if(addedWhileRunning_, [id](const auto& added) { return added.second.id == id; });
}

void Engine::SetFrameGate(FrameGate* gate) {
    gate_ = gate;
    gateFresh_ = gate != nullptr;
}

void Engine::RunStage(FrameStage stage) {
    if (std::exchange(hooksRemoved_, false))
        for (auto& list : stageHooks_) std::erase_if(list, [](const StageHook& hook) { return !hook.call; });
    auto& hooks = stageHooks_[static_cast<int>(stage)];
    // Index loop: a hook may add hooks (they run from this stage on) or remove them.
    for (size_t i = 0; i < hooks.size(); ++i) {
        StageHook& hook = hooks[i];
        if (!hook.call) continue;
        runningHook_ = &hook;
        hook.call();
        runningHook_ = nullptr;
        if (hook.removeOnReturn) hook.call = nullptr;
        if (!addedWhileRunning_.empty()) AdoptAddedHooks();  // `hook` may move from here on
    }
}

void Engine::RunStarts() {
    startingNow_.swap(pendingStart_);
    for (Component* c : startingNow_) {
        c->startQueued_ = false;
        if (c->started_ || !c->IsActiveAndEnabled()) continue;  // re-queued when enabled
        c->started_ = true;
        JoinFrameHooks(*c);
        c->Start();
    }
    startingNow_.clear();
}

void Engine::JoinFrameHooks(Component& c) {
    // Only started components are in the frame lists: a scene holds many that never start
    // (menus and popups built inactive), and stepping over them each frame costs a cache miss
    // apiece. Placed by attach order, so hooks run in the order the components were attached.
    // A class known to lack a hook stays out of its list. One that rested before its Start
    // is noted as belonging to its lists and joins them when woken.
    for (FrameList* frameList : FrameLists()) {
        if (c.unusedHooks_ & frameList->hook) continue;
        if (c.resting_) c.joinedLists_ |= frameList->hook;
        else frameList->Join(c);
    }
}

void Engine::RestComponent(Component& c) {
    c.resting_ = true;
    for (FrameList* frameList : FrameLists())
        if (c.joinedLists_ & frameList->hook) frameList->Leave(c);
}

void Engine::WakeRested(Component& c) {
    c.resting_ = false;
    if (c.removed_) return;
    for (FrameList* frameList : FrameLists())
        if ((c.joinedLists_ & frameList->hook) && !(c.unusedHooks_ & frameList->hook)) frameList->Join(c);
}

void Engine::FrameList::Join(Component& c) {
    // The component starting now is most often the newest, whose place is the end.
    if (indices.empty() || indices.back() < c.index_) {
        components.push_back(&c);
        indices.push_back(c.index_);
    } else if (const auto at = std::lower_bound(indices.begin(), indices.end(), c.index_); *at == c.index_) {
        // Its own place, emptied when it rested (indices are unique).
        components[static_cast<size_t>(at - indices.begin())] = &c;
        --vacant;
    } else {
        components.insert(components.begin() + (at - indices.begin()), &c);
        indices.insert(at, c.index_);
        ++shifts;
    }
    c.joinedLists_ |= hook;
}

void Engine::FrameList::Leave(const Component& c) {
    const auto at = std::lower_bound(indices.begin(), indices.end(), c.index_);
    const auto place = static_cast<size_t>(at - indices.begin());
    // Absent when it was dropped for lacking the hook.
    if (at == indices.end() || components[place] != &c) return;
    components[place] = nullptr;
    ++vacant;
}

void Engine::FrameList::SweepIfSparse() {
    if (vacant > 16 && vacant * 4 > components.size()) Compact(false);
}

void Engine::FrameList::Compact(bool lackingHook) {
    if (vacant == 0 && !lackingHook) return;
    size_t kept = 0;
    for (size_t i = 0; i < components.size(); ++i) {
        Component* c = components[i];
        if (!c || (lackingHook && (c->unusedHooks_ & hook))) continue;
        components[kept] = c;
        indices[kept] = indices[i];
        ++kept;
    }
    components.resize(kept);
    indices.resize(kept);
    vacant = 0;
    ++shifts;
}

void Engine::ForEachRunnable(FrameList& frameList, void (Component::*hook)()) {
    // Index loop: hooks may create components (which wait for their Start) or destroy objects
    // (which are skipped from then on but stay in memory until the end of the frame).
    std::vector<Component*>& list = frameList.components;
    const uint16_t bit = frameList.hook;
    bool unused = false;
    // The components of a list lie all over memory, and a crowd of shots does not fit the
    // caches between one pass and the next: the hook of each mostly waits for its component and
    // its object's transform to arrive. Both are asked for a few places ahead, so their fetches
    // overlap the hooks running now (a place is empty once its component has gone).
    constexpr size_t kAhead = 4;
    for (size_t i = 0; i < list.size(); ++i) {
        if (i + 2 * kAhead < list.size()) __builtin_prefetch(list[i + 2 * kAhead]);
        if (i + kAhead < list.size())
            if (const Component* ahead = list[i + kAhead]) __builtin_prefetch(&ahead->gameObject().transform());
        Component* c = list[i];
        if (!c) continue;
        if (c->unusedHooks_ & bit) {
            unused = true;
            continue;
        }
        if (!c->IsActiveAndEnabled()) continue;
        const uint64_t shifts = frameList.shifts;
        (c->*hook)();
        // A component woken by the hook was put back before or after this one: go on after
        // this one's index, so the woken runs in this pass exactly when its place is ahead.
        if (frameList.shifts != shifts)
            i = static_cast<size_t>(std::upper_bound(frameList.indices.begin(), frameList.indices.end(), c->index_) -
                                    frameList.indices.begin()) -
                1;
    }
    if (unused) frameList.Compact(true);
    else frameList.SweepIfSparse();  // the places left by resting components
}

void Engine::RunFixedSteps() {
    physicsAccumulator_ += time_.DeltaTime();
    int steps = 0;
    // The step length is read every iteration: a FixedUpdate may change the time scale.
    while (physicsAccumulator_ >= time_.FixedDeltaTime()) {
        const float step = time_.FixedDeltaTime();
        physicsAccumulator_ -= step;
        ForEachRunnable(fixedUpdaters_, &Component::FixedUpdate);
        physics_->Step(step);
        if (++steps == kMaxPhysicsStepsPerFrame) {
            physicsAccumulator_ = 0;
            break;
        }
    }
    // The frame is drawn this far into the next step: bodies between their last two poses.
    physics_->SetDrawFraction(static_cast<float>(physicsAccumulator_ / time_.FixedDeltaTime()));
}

void Engine::PumpServices() {
    // Service notifications reach the game here, on the main thread, before any game code of
    // the frame runs: their handlers may change saved data and open popups. A video does not
    // play on while the game is in the background.
    services_.Pump(time_.Frozen() ? 0.0f : time_.UnscaledDeltaTime());
}

void Engine::Frame(float unscaledDeltaSeconds) {
    inFrame_ = true;
    // Not when the gate is set: that may be halfway through a frame whose time is already in.
    if (std::exchange(gateFresh_, false)) {
        physicsAccumulator_ = 0;
        physics_->StartAfresh();
    }
    time_.Advance(unscaledDeltaSeconds);
    input_->BeginFrame();
    PumpServices();
    RunStage(FrameStage::Input);
    RunStarts();
    RunFixedSteps();
    RunStage(FrameStage::PreUpdate);
    ForEachRunnable(updaters_, &Component::Update);
    tweens_->Update(time_.DeltaTime(), time_.UnscaledDeltaTime());
    routines_->Resume(time_.DeltaTime(), time_.UnscaledDeltaTime());
    ForEachRunnable(lateUpdaters_, &Component::LateUpdate);
    RunStage(FrameStage::PostUpdate);

    const double now = time_.Now();
    for (size_t i = 0; i < delayedDestroys_.size(); ++i)
        if (delayedDestroys_[i].atTime <= now)
            if (GameObject* o = Resolve(delayedDestroys_[i].handle)) MarkDestroyed(*o);
    std::erase_if(delayedDestroys_, [&](const DelayedDestroy& d) { return d.atTime <= now; });
    FlushDestroyed();
    ApplySceneLoad();
    inFrame_ = false;
}

}  // namespace engine

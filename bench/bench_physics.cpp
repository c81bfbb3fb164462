// Cost of a physics step through the engine (components, transform sync, contact dispatch)
// against the same bodies in a bare Box2D world, alone and in turn with their ratio, and the
// heap allocations of a steady step.
//
// Scene: a static ground and two walls, 40 dynamic bodies (boxes and circles) dropped into
// a pile, four of them hanging from hinges. "Busy" keeps every body awake so each step solves
// every contact (the worst case for both); "Settled" lets the pile fall asleep.
// main() comes from the bench target, shared by every benchmark file.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>

#include "engine/physics/box_collider_2d.h"
#include "engine/physics/circle_collider_2d.h"
#include "engine/physics/collision_2d.h"
#include "engine/physics/hinge_joint_2d.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/scene/engine.h"
#include "engine/services/services.h"

// Allocations are counted at malloc, below operator new: Box2D allocates with malloc directly,
// and the global operator new of the bench target is already another benchmark's counter.
// Interposing malloc is not possible under the address sanitizer, which owns it.
#if defined(__SANITIZE_ADDRESS__)
#define HH_COUNT_MALLOC 0
#else
#define HH_COUNT_MALLOC 1
#endif

namespace {
std::atomic<long long> gMallocs{0};
}  // namespace

#if HH_COUNT_MALLOC
extern "C" {
void* __libc_malloc(std::size_t);
void* __libc_calloc(std::size_t, std::size_t);
void* __libc_realloc(void*, std::size_t);
// Same allocator underneath, so glibc's own free, memalign and friends stay consistent.
void* malloc(std::size_t size) {
    gMallocs.fetch_add(1, std::memory_order_relaxed);
    return __libc_malloc(size);
}
void* calloc(std::size_t count, std::size_t size) {
    gMallocs.fetch_add(1, std::memory_order_relaxed);
    return __libc_calloc(count, size);
}
void* realloc(void* p, std::size_t size) {
    gMallocs.fetch_add(1, std::memory_order_relaxed);
    return __libc_realloc(p, size);
}
}
#endif

namespace {

constexpr float kStep = 0.02f;
constexpr int kBodies = 40;
constexpr int kHinged = 4;
constexpr int kWarmUpSteps = 300;

// Where body i starts and what it is: a loose grid above the ground, boxes and circles mixed.
struct BodyPlan {
    b2Vec2 position;
    bool circle;
    bool hinged;  // hangs from a world hinge 0.6 above its centre
};

BodyPlan Plan(int i) {
    const int column = i % 8, row = i / 8;
    BodyPlan s;
    s.position = {-3.5f + column * 1.0f + (row % 2) * 0.3f, 1.0f + row * 1.1f};
    s.circle = (i % 2) == 1;
    s.hinged = i < kHinged;
    if (s.hinged) s.position = {-6.0f + i * 4.0f, 9.0f};
    return s;
}

// The bare Box2D version of the scene.
struct BareWorld {
    explicit BareWorld(bool sleep) : world(b2Vec2(0, -9.81f)) {
        world.SetAllowSleeping(sleep);
        StaticBox({0, -0.5f}, {10, 0.5f});
        StaticBox({-9.5f, 5}, {0.5f, 6});
        StaticBox({9.5f, 5}, {0.5f, 6});
        b2BodyDef groundDef;
        b2Body* anchor = world.CreateBody(&groundDef);
        for (int i = 0; i < kBodies; ++i) {
            const BodyPlan s = Plan(i);
            b2BodyDef def;
            def.type = b2_dynamicBody;
            def.position = s.position;
            def.angularDamping = 0.05f;
            b2Body* body = world.CreateBody(&def);
            b2PolygonShape box;
            box.SetAsBox(0.25f, 0.25f);
            b2CircleShape circle;
            circle.m_radius = 0.3f;
            b2FixtureDef fd;
            fd.shape = s.circle ? static_cast<b2Shape*>(&circle) : &box;
            fd.density = 1;
            fd.friction = 0.4f;
            body->CreateFixture(&fd);
            if (s.hinged) {
                b2RevoluteJointDef jd;
                jd.bodyA = anchor;
                jd.bodyB = body;
                jd.localAnchorA = {s.position.x, s.position.y + 0.6f};
                jd.localAnchorB = {0, 0.6f};
                jd.maxMotorTorque = 10000;
                world.CreateJoint(&jd);
                body->ApplyLinearImpulseToCenter({2, 0}, true);  // set it swinging
            }
        }
    }
    void StaticBox(b2Vec2 center, b2Vec2 half) {
        b2BodyDef def;
        def.position = center;
        b2Body* body = world.CreateBody(&def);
        b2PolygonShape shape;
        shape.SetAsBox(half.x, half.y);
        b2FixtureDef fd;
        fd.shape = &shape;
        fd.friction = 0.4f;
        body->CreateFixture(&fd);
    }
    void Step() { world.Step(kStep, 8, 3); }
    int Contacts() const { return world.GetContactCount(); }
    b2World world;
};

// What game code typically hangs on a body: something that listens to its contacts.
class ContactListener : public engine::Component {
public:
    long long seen = 0;

protected:
    void OnCollisionEnter2D(const engine::Collision2D& c) override { seen += c.contactCount; }
    void OnCollisionStay2D(const engine::Collision2D& c) override { seen += c.contactCount; }
    void OnCollisionExit2D(const engine::Collision2D&) override { ++seen; }
};

std::filesystem::path FreshDir() {
    static int serial = 0;
    auto dir = std::filesystem::temp_directory_path() /
               ("hh-bench-physics-" + std::to_string(getpid()) + "-" + std::to_string(++serial));
    std::filesystem::create_directories(dir);
    return dir;
}

// The same scene built from engine components.
struct EngineWorld {
    explicit EngineWorld(bool sleep)
        : dir(FreshDir()), services(engine::MakeTestServices(dir.string(), 1)), engine(services) {
        StaticBox("ground", {0, -0.5f}, {20, 1});
        StaticBox("wall", {-9.5f, 5}, {1, 12});
        StaticBox("wall", {9.5f, 5}, {1, 12});
        for (int i = 0; i < kBodies; ++i) {
            const BodyPlan s = Plan(i);
            engine::GameObject& o = engine.CreateObject("body");
            o.transform().SetPosition({s.position.x, s.position.y, 0});
            auto& rb = o.AddComponent<engine::Rigidbody2D>();
            rb.SetSleepingAllowed(sleep);
            if (s.circle) o.AddComponent<engine::CircleCollider2D>(0.3f);
            else o.AddComponent<engine::BoxCollider2D>(engine::Vec2{0.5f, 0.5f});
            o.AddComponent<ContactListener>();
            if (s.hinged) {
                o.AddComponent<engine::HingeJoint2D>().SetAnchor({0, 0.6f});
                rb.AddForce({2, 0}, engine::ForceMode::Impulse);
            }
        }
    }
    ~EngineWorld() {
        std::error_code ec;  // the preferences live there; nothing of value
        std::filesystem::remove_all(dir, ec);
    }
    void StaticBox(const char* name, engine::Vec2 center, engine::Vec2 size) {
        engine::GameObject& o = engine.CreateObject(name);
        o.SetTag("Ground");
        o.transform().SetPosition({center, 0});
        o.AddComponent<engine::BoxCollider2D>(size);
    }
    void Step() { engine.physics().Step(kStep); }
    int Contacts() { return engine.physics().World().GetContactCount(); }
    std::filesystem::path dir;
    engine::Services services;
    engine::Engine engine;
};

template <class World>
void RunSteps(benchmark::State& state) {
    const bool sleep = state.range(0) != 0;
    const long long beforeBuild = gMallocs.load();
    auto world = std::make_unique<World>(sleep);
    // Building does allocate: a non-zero count here shows the counter is live.
    state.counters["allocs_building"] = static_cast<double>(gMallocs.load() - beforeBuild);
    for (int i = 0; i < kWarmUpSteps; ++i) world->Step();  // settle: the steady state
    const long long before = gMallocs.load();
    for (auto _ : state) {
        world->Step();
        benchmark::ClobberMemory();
    }
    const long long mallocs = gMallocs.load() - before;
    state.counters["allocs_per_step"] = benchmark::Counter(
        HH_COUNT_MALLOC ? static_cast<double>(mallocs) / static_cast<double>(state.iterations()) : -1.0);
    state.counters["contacts"] = world->Contacts();  // the two scenes must match
}

void BM_PhysicsStepBareBox2D(benchmark::State& state) { RunSteps<BareWorld>(state); }
void BM_PhysicsStepEngine(benchmark::State& state) { RunSteps<EngineWorld>(state); }

// The two scenes stepped in turn, each step timed, so the engine's step and its Box2D floor
// come from the same minute of a shared machine. The iteration time is the engine's step.
void BM_PhysicsStepEngineVsBare(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    const bool sleep = state.range(0) != 0;
    BareWorld bare(sleep);
    EngineWorld engine(sleep);
    for (int i = 0; i < kWarmUpSteps; ++i) {
        bare.Step();
        engine.Step();
    }
    double bareSeconds = 0, engineSeconds = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        bare.Step();
        const auto between = Clock::now();
        engine.Step();
        const auto end = Clock::now();
        bareSeconds += std::chrono::duration<double>(between - start).count();
        const double engineStep = std::chrono::duration<double>(end - between).count();
        engineSeconds += engineStep;
        state.SetIterationTime(engineStep);
    }
    const double steps = static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
    state.counters["bare_step_us"] = bareSeconds / steps * 1e6;
    state.counters["engine_step_us"] = engineSeconds / steps * 1e6;
    state.counters["engine_vs_bare_ratio"] = bareSeconds > 0 ? engineSeconds / bareSeconds : 0;
}

// Arg 0: busy (no sleeping); arg 1: settled (sleeping allowed).
BENCHMARK(BM_PhysicsStepBareBox2D)->ArgName("sleep")->Arg(0)->Arg(1);
BENCHMARK(BM_PhysicsStepEngine)->ArgName("sleep")->Arg(0)->Arg(1);
BENCHMARK(BM_PhysicsStepEngineVsBare)->ArgName("sleep")->Arg(0)->Arg(1)->UseManualTime();

}  // namespace

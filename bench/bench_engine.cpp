// Frame overhead of the engine itself: an empty scene, and 100 objects with 3 components each
// plus 1,000 running tweens; and the heap allocations of a steady-state frame (target: none).
#include <benchmark/benchmark.h>

#include <filesystem>

#include "engine/scene/engine.h"
#include "engine/services/services.h"
#include "engine/tween/tween.h"
#include "heap_counter.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Cheap per-frame work, so the cost measured is the engine's dispatch, not the payload.
struct Spinner : engine::Component {
    float angle = 0;
    void Update() override {
        angle += 90.0f * engine().time().DeltaTime();
        transform().SetLocalEulerAngles({0, 0, angle});
    }
};
struct Bobber : engine::Component {
    float t = 0;
    void Update() override { t += engine().time().DeltaTime(); }
    void LateUpdate() override { transform().SetLocalPosition({0, t * 0.001f, 0}); }
};
struct Idle : engine::Component {};

struct World {
    World() : services(engine::MakeTestServices(Dir(), 1)), engine(services) {}
    static std::string Dir() {
        auto dir = std::filesystem::temp_directory_path() / "hh-bench-engine";
        std::filesystem::create_directories(dir);
        return dir.string();
    }
    engine::Services services;
    engine::Engine engine;
};

void Report(benchmark::State& state, long long before) {
    state.counters["allocs_per_frame"] = benchmark::Counter(static_cast<double>(bench::HeapAllocations() - before) /
                                                            static_cast<double>(state.iterations()));
}

void BM_EmptySceneFrame(benchmark::State& state) {
    World w;
    w.engine.Frame(kFrame);
    const long long before = bench::HeapAllocations();
    for (auto _ : state) w.engine.Frame(kFrame);
    Report(state, before);
}
BENCHMARK(BM_EmptySceneFrame);

void BM_BusySceneFrame(benchmark::State& state) {
    World w;
    std::vector<float> values(1000);
    for (int i = 0; i < 100; ++i) {
        engine::GameObject& o = w.engine.CreateObject("o");
        o.AddComponent<Spinner>();
        o.AddComponent<Bobber>();
        o.AddComponent<Idle>();
    }
    for (size_t i = 0; i < values.size(); ++i)
        w.engine.tweens()
            .Float(0, 1, 0.5f + 0.001f * static_cast<float>(i), [&values, i](float v) { values[i] = v; })
            .SetLoops(-1, engine::LoopType::Yoyo);
    for (int i = 0; i < 3; ++i) w.engine.Frame(kFrame);  // starts and first tween updates
    const long long before = bench::HeapAllocations();
    for (auto _ : state) w.engine.Frame(kFrame);
    Report(state, before);
}
BENCHMARK(BM_BusySceneFrame);

}  // namespace

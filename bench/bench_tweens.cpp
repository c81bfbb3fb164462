// Cost of the per-frame tween update, and proof that a steady-state update allocates nothing.
#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

#include "engine/tween/tween.h"
#include "engine/tween/tween_test_access.h"
#include "heap_counter.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Runs the update loop and reports allocations per update as a counter.
template <class Setup>
void RunUpdates(benchmark::State& state, Setup&& setup, int tweensPerItem) {
    engine::TweenManager tweens;
    std::vector<float> values(static_cast<size_t>(state.range(0)) * tweensPerItem);
    setup(tweens, values);
    tweens.Update(kFrame, kFrame);  // first updates read start values and lock sequences
    const long long before = bench::HeapAllocations();
    for (auto _ : state) {
        tweens.Update(kFrame, kFrame);
        benchmark::DoNotOptimize(values.data());
        benchmark::ClobberMemory();
    }
    const long long allocations = bench::HeapAllocations() - before;
    state.counters["allocs_per_update"] =
        benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
    state.counters["active"] = tweens.ActiveCount();
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(values.size()));
}

// Endless ping-pong float tweens: they never finish, so every update is the steady state.
void BM_UpdateFloatTweens(benchmark::State& state) {
    RunUpdates(
        state,
        [](engine::TweenManager& tweens, std::vector<float>& values) {
            for (size_t i = 0; i < values.size(); ++i)
                tweens.Float(0, 1, 0.5f + 0.001f * static_cast<float>(i), [&values, i](float v) { values[i] = v; })
                    .SetLoops(-1, engine::LoopType::Yoyo)
                    .SetEase(engine::Ease::OutQuad);
        },
        1);
}
BENCHMARK(BM_UpdateFloatTweens)->Arg(1000);

// Endless sequences of three tweens each (two appended, one joined), like popup animations.
void BM_UpdateSequences(benchmark::State& state) {
    RunUpdates(
        state,
        [](engine::TweenManager& tweens, std::vector<float>& values) {
            for (size_t i = 0; i + 2 < values.size(); i += 3) {
                auto set = [&values](size_t k) { return [&values, k](float v) { values[k] = v; }; };
                tweens.Sequence()
                    .Append(tweens.Float(0, 1, 0.3f, set(i)).SetEase(engine::Ease::OutBack))
                    .Join(tweens.Float(0, 1, 0.2f, set(i + 1)))
                    .Append(tweens.Float(1, 0, 0.4f, set(i + 2)))
                    .SetLoops(-1, engine::LoopType::Restart);
            }
        },
        3);
}
BENCHMARK(BM_UpdateSequences)->Arg(333);

// The tweens of a fought round: mostly delayed calls of 0.8-3 s (effects and shots that
// destroy themselves, re-armed here when they fire), a few value tweens of 0.2-2 s and one
// endless 0.8 s pulse, so nearly every update is a plain step inside a loop.
void AddFightTweens(engine::TweenManager& tweens, std::vector<float>& values) {
    struct Rearm {
        engine::TweenManager* tweens;
        float delay;
        void operator()() const { tweens->DelayedCall(delay, *this); }
    };
    for (size_t g = 0; g < values.size(); ++g) {
        for (size_t k = 0; k < 3; ++k) {
            const float delay = 0.8f + 0.7f * static_cast<float>(k) + 0.01f * static_cast<float>(g);
            tweens.DelayedCall(delay, Rearm{&tweens, delay});
        }
        float& value = values[g];
        auto set = [&value](float v) { value = v; };
        if (g % 4 == 0) {
            tweens.Float(0, 1, 0.8f, set).SetLoops(-1, engine::LoopType::Yoyo);
        } else {
            tweens.Float(0, 1, 0.2f + 0.3f * static_cast<float>(g % 7), set).SetLoops(-1, engine::LoopType::Restart);
        }
    }
}

// The same tweens in two managers, one sending every step through the general move, updated
// in alternating blocks: quick_vs_full_ratio is the cost of an update with quick steps over
// one without (warm caches, so the tween manager's own work only).
void BM_UpdateFightTweens(benchmark::State& state) {
    engine::TweenManager quick, full;
    engine::TweenManagerTestAccess::SendEveryStepThroughMoveTo(full);
    std::vector<float> quickValues(static_cast<size_t>(state.range(0))), fullValues(quickValues.size());
    AddFightTweens(quick, quickValues);
    AddFightTweens(full, fullValues);
    quick.Update(kFrame, kFrame);  // first updates read start values and fire OnStart
    full.Update(kFrame, kFrame);
    using Clock = std::chrono::steady_clock;
    constexpr int kBlock = 32;
    Clock::duration quickTime{}, fullTime{};
    const long long before = bench::HeapAllocations();
    for (auto _ : state) {
        const auto start = Clock::now();
        for (int i = 0; i < kBlock; ++i) quick.Update(kFrame, kFrame);
        const auto middle = Clock::now();
        for (int i = 0; i < kBlock; ++i) full.Update(kFrame, kFrame);
        quickTime += middle - start;
        fullTime += Clock::now() - middle;
        benchmark::DoNotOptimize(quickValues.data());
        benchmark::DoNotOptimize(fullValues.data());
        benchmark::ClobberMemory();
    }
    const double updates = static_cast<double>(state.iterations()) * kBlock;
    state.counters["allocs_per_update"] =
        benchmark::Counter(static_cast<double>(bench::HeapAllocations() - before) / (2 * updates));
    state.counters["active"] = quick.ActiveCount();
    state.counters["quick_update_ns"] = std::chrono::duration<double, std::nano>(quickTime).count() / updates;
    state.counters["full_update_ns"] = std::chrono::duration<double, std::nano>(fullTime).count() / updates;
    state.counters["quick_vs_full_ratio"] =
        std::chrono::duration<double>(quickTime).count() / std::chrono::duration<double>(fullTime).count();
}
BENCHMARK(BM_UpdateFightTweens)->Arg(3);

}  // namespace

// Cost of the per-frame tween update, and proof that a steady-state update allocates nothing.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/tween/tween.h"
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

}  // namespace

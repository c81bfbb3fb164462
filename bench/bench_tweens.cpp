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

// The tweens of a fought round: mostly delayed calls of 0.8-3 s (effects and shots that
// destroy themselves, re-armed here when they fire), a few value tweens of 0.2-2 s and one
// endless 0.8 s pulse, so nearly every update is a plain step inside a loop.
void BM_UpdateFightTweens(benchmark::State& state) {
    RunUpdates(
        state,
        [](engine::TweenManager& tweens, std::vector<float>& values) {
            const size_t groups = values.size() / 4;
            for (size_t g = 0; g < groups; ++g) {
                for (size_t k = 0; k < 3; ++k) {
                    const float delay = 0.8f + 0.7f * static_cast<float>(k) + 0.01f * static_cast<float>(g);
                    struct Rearm {
                        engine::TweenManager* tweens;
                        float delay;
                        void operator()() const { tweens->DelayedCall(delay, *this); }
                    };
                    tweens.DelayedCall(delay, Rearm{&tweens, delay});
                }
                float& value = values[g * 4];
                if (g % 4 == 0) {
                    tweens.Float(0, 1, 0.8f, [&value](float v) { value = v; }).SetLoops(-1, engine::LoopType::Yoyo);
                } else {
                    const float duration = 0.2f + 0.3f * static_cast<float>(g % 7);
                    tweens.Float(0, 1, duration, [&value](float v) { value = v; })
                        .SetLoops(-1, engine::LoopType::Restart);
                }
            }
        },
        1);
}
BENCHMARK(BM_UpdateFightTweens)->Arg(12);

}  // namespace
